#!/usr/bin/env bash
# The licences of the Windows packages, checked against the list of what
# ships (lizenzen/liste.json) in the build folder of scripts/windows.sh:
# - the program folder holds exactly the files the list names, and each
#   file's licence texts are in its Lizenzen\ folder, each text the one it
#   claims to be (words of its own, in that file);
# - Qt's static libraries linked into dosalix.exe (the build's link command)
#   are parts the list gives dosalix.exe, with their licence;
# - Qt/Drittanbieter.txt names every third-party part the SBOMs name
#   (qt-teile.json) and the ones every Qt with these options compiles in;
# - LIESMICH.txt names no placeholder and says what is changed;
# - the zip and the .msi hold exactly the folder's files;
# - the source archive holds the sources of the shipped files it offers, or
#   names in FEHLT.txt what Debian's mirror could not give (a warning here;
#   scripts/release.sh marks a release with it UNVOLLSTAENDIG).
#
#   lizenzen.sh BAUORDNER
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
bau=$(cd "$1" && pwd)
. "$bau/namen.sh"
liste=$(dirname "$0")/../../lizenzen/liste.py
ordner=$bau/Dosalix
lizenzen=$ordner/Lizenzen
fehler=0
fail() {
  echo "FEHLER: $*" >&2
  fehler=1
}

python3 "$liste" pruefe windows "$bau/namen.sh" "$ordner" || fail "der Ordner ist nicht, was die Liste sagt"
python3 "$liste" texte "$ordner" "$bau/namen.sh" || fail "Lizenztexte fehlen oder sind andere"

# Qt's static libraries in dosalix.exe, from its link command: the Qt
# libraries it links that are not the import libraries of Qt's DLLs (Qt's
# CMake files name those as IMPORTED_IMPLIB).
bibliotheken=$(awk '/^build dosalix\.exe:/ { dabei = 1; next } dabei && /^build / { exit }
  dabei && /LINK_LIBRARIES = / { print }' "$bau/build.ninja" | grep -o '[^ ]*/lib/libQt6[A-Za-z]*\.a' || true)
[ -n "$bibliotheken" ] || fail "build.ninja: dosalix.exe linkt keine Bibliothek von Qt"
qt=$(sed -n '1s|/lib/libQt6[A-Za-z]*\.a$||p' <<<"$bibliotheken")
importbibliotheken=$(grep -rhoE 'IMPORTED_IMPLIB_[A-Z]+ "\$\{_IMPORT_PREFIX\}/[^"]+"' "$qt/lib/cmake" |
  sed 's|.*}/||; s|"$||' | sort -u)
gelinkt=$(sed "s|^$qt/||" <<<"$bibliotheken" | sort -u | comm -23 - <(echo "$importbibliotheken"))
benannt=$(python3 "$liste" bibliotheken windows "$bau/namen.sh" dosalix.exe | sort -u)
for bibliothek in $gelinkt; do
  grep -qxF "$bibliothek" <<<"$benannt" ||
    fail "dosalix.exe enthält Qts $bibliothek; lizenzen/liste.json gibt dosalix.exe keinen Teil dafür"
done

drittanbieter=$lizenzen/Qt/Drittanbieter.txt
mapfile -t teile < <(python3 -c 'import json, sys
print("\n".join(t["name"] for t in json.load(open(sys.argv[1], encoding="utf-8"))))' "$bau/qt-teile.json")
mapfile -t teile < <(printf '%s\n' "${teile[@]}" zlib libpng HarfBuzz PCRE2 double-conversion FreeType \
  WebGradients | sort -u)
for teil in "${teile[@]}"; do
  grep -qiF -- "$teil" "$drittanbieter" 2>/dev/null || fail "Qt/Drittanbieter.txt ohne $teil"
done
if grep -q '@[A-Z_]*@\|{[a-z_]*}' "$lizenzen/LIESMICH.txt" 2>/dev/null; then
  fail "LIESMICH.txt mit Platzhaltern: $(grep -o '@[A-Z_]*@\|{[a-z_]*}' "$lizenzen/LIESMICH.txt" | sort -u | tr '\n' ' ')"
fi
if ! grep -q 'GEÄNDERT' "$lizenzen/LIESMICH.txt" || ! grep -q 'CHANGED' "$lizenzen/LIESMICH.txt"; then
  fail "LIESMICH.txt sagt nicht, was geändert ist"
fi

# The packages made from the folder hold exactly its files.
dateien=$(cd "$ordner" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
im_zip=$(unzip -Z1 "$bau/$dosalix_paket_zip" | grep -v '/$' | sed 's|^[^/]*/||' | LC_ALL=C sort)
[ "$im_zip" = "$dateien" ] || fail "$dosalix_paket_zip hält andere Dateien als der Ordner:
$(diff <(echo "$dateien") <(echo "$im_zip"))"
auspacken=$(mktemp -d)
trap 'rm -rf "$auspacken"' EXIT
(cd "$auspacken" && msiextract "$bau/$dosalix_paket_msi" >/dev/null)
liesmich=$(find "$auspacken" -path '*/Lizenzen/LIESMICH.txt' -print -quit)
if [ -z "$liesmich" ]; then
  fail "$dosalix_paket_msi ohne Lizenzen/LIESMICH.txt"
else
  im_msi=$(cd "$(dirname "$(dirname "$liesmich")")" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  [ "$im_msi" = "$dateien" ] || fail "$dosalix_paket_msi hält andere Dateien als der Ordner:
$(diff <(echo "$dateien") <(echo "$im_msi"))"
fi

# The source archive.
quelle=$(tar -tJf "$bau/$dosalix_paket_windows_quelle" | sed 's|^[^/]*/||')
for datei in qt/configure-optionen.txt qt/patches/series schrift/tahoma.ttf schrift/familienname.py \
  schrift/VERA-LICENSE.txt; do
  grep -qxF "$datei" <<<"$quelle" || fail "$dosalix_paket_windows_quelle ohne $datei"
done
if grep -qxF FEHLT.txt <<<"$quelle"; then
  echo "WARNUNG: $dosalix_paket_windows_quelle ist unvollständig (FEHLT.txt):" >&2
  tar -xOJf "$bau/$dosalix_paket_windows_quelle" --wildcards '*/FEHLT.txt' | sed 's/^/  /' >&2
else
  for datei in schrift/tahoma.sfd qt-uebersetzung/qtbase_de.ts; do
    grep -qxF "$datei" <<<"$quelle" || fail "$dosalix_paket_windows_quelle ohne $datei"
  done
fi
exit $fehler
