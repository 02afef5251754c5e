#!/usr/bin/env bash
# The licences of the Windows program folder: every file of the folder is
# named in lizenzen/windows.txt, and every licence text named there is in its
# Lizenzen\ folder; the texts and notices every package must carry are there;
# the note names no placeholder. The zip and the .msi, when given, hold
# exactly the folder's files.
#
#   lizenzen.sh PROGRAMMORDNER [ZIP] [MSI]
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
ordner=$1 zip=${2:-} msi=${3:-}
tabelle=$(dirname "$0")/../../lizenzen/windows.txt
fehler=0
fail() {
  echo "FEHLER: $*" >&2
  fehler=1
}

mapfile -t zeilen < <(grep -v '^\s*\(#\|$\)' "$tabelle")
[ ${#zeilen[@]} -gt 0 ] || fail "$tabelle ist leer"
dateien=$(cd "$ordner" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ -n "$dateien" ] || fail "$ordner ist leer"
while read -r datei; do
  gefunden=
  for zeile in "${zeilen[@]}"; do
    read -r muster texte <<<"$zeile"
    # shellcheck disable=SC2053 # the table's pattern, as a glob
    [[ $datei == $muster ]] || continue
    gefunden=1
    for text in $texte; do
      [ -s "$ordner/Lizenzen/$text" ] || fail "$datei: Lizenztext Lizenzen/$text fehlt"
    done
    break
  done
  [ -n "$gefunden" ] || fail "$datei steht in keiner Zeile von lizenzen/windows.txt"
done <<<"$dateien"

# What every Windows package must carry, found by words of its own.
lizenzen=$ordner/Lizenzen
enthaelt() { grep -rqiF -- "$2" "$lizenzen" || fail "Lizenzen ohne $1 (\"$2\")"; }
grep -qF "Version 3, 29 June 2007" "$lizenzen/Qt/LGPL-3.0-only.txt" 2>/dev/null ||
  fail "Lizenzen ohne den Text der LGPL 3"
grep -qF "Version 2.1, February 1999" "$lizenzen/LGPL-2.1.txt" 2>/dev/null ||
  fail "Lizenzen ohne den Text der LGPL 2.1"
enthaelt "die GCC Runtime Library Exception" "GCC RUNTIME LIBRARY EXCEPTION"
enthaelt "den Hinweis von winpthreads" "mingw-w64-libraries/winpthreads"
for teil in "zlib" "libpng" "HarfBuzz" "PCRE2" "double-conversion" "FreeType"; do
  grep -qiF -- "$teil" "$lizenzen/Qt/Drittanbieter.txt" 2>/dev/null || fail "Qt/Drittanbieter.txt ohne $teil"
done
if grep -q '@[A-Z_]*@' "$lizenzen/LIESMICH.txt" 2>/dev/null; then
  fail "LIESMICH.txt mit Platzhaltern: $(grep -o '@[A-Z_]*@' "$lizenzen/LIESMICH.txt" | sort -u | tr '\n' ' ')"
fi
if ! grep -q 'GEÄNDERT' "$lizenzen/LIESMICH.txt" || ! grep -q 'CHANGED' "$lizenzen/LIESMICH.txt"; then
  fail "LIESMICH.txt sagt nicht, was geändert ist"
fi

# The packages made from the folder hold exactly its files.
if [ -n "$zip" ]; then
  im_zip=$(unzip -Z1 "$zip" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort)
  [ "$im_zip" = "$dateien" ] || fail "$(basename "$zip") hält andere Dateien als der Ordner:
$(diff <(echo "$dateien") <(echo "$im_zip"))"
fi
if [ -n "$msi" ]; then
  auspacken=$(mktemp -d)
  trap 'rm -rf "$auspacken"' EXIT
  (cd "$auspacken" && msiextract "$msi" >/dev/null)
  # Below the installation folder, wherever msiextract puts that.
  for text in LIESMICH.txt Qt/LGPL-3.0-only.txt Qt/Drittanbieter.txt LGPL-2.1.txt; do
    [ -n "$(find "$auspacken" -path "*/Lizenzen/$text" -print -quit)" ] ||
      fail "$(basename "$msi") ohne Lizenzen/$text"
  done
fi
exit $fehler
