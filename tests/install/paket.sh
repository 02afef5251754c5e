#!/usr/bin/env bash
# Builds the Debian package from the build tree, checks its control fields
# and contents, unpacks it into a scratch root and starts the unpacked
# program headless: it must come up, paint its window with the logo and the
# built-in Tahoma face, and say nothing on stderr (scripts/starte-virtuell.sh).
#
#   paket.sh CPACK BUILD-DIR
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
cpack=$1 build=$2
. "$build/namen.sh"
id=$dosalix_id

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
fail() {
  echo "FEHLER: $*" >&2
  exit 1
}

"$cpack" --config "$build/CPackConfig.cmake" -B "$arbeit/paket" >"$arbeit/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$arbeit/cpack.log")"
pakete=("$arbeit"/paket/dosalix_*.deb)
if [ ${#pakete[@]} -ne 1 ] || [ ! -f "${pakete[0]}" ]; then
  fail "kein dosalix_*.deb gebaut"
fi
deb=${pakete[0]}

# Control fields: the dependencies come from the binary (dpkg-shlibdeps).
feld() { dpkg-deb -f "$deb" "$1"; }
[ "$(feld Package)" = dosalix ] || fail "Package: $(feld Package)"
[ "$(feld Version)" = "$dosalix_version" ] || fail "Version: $(feld Version)"
[ "$(feld Section)" = utils ] || fail "Section: $(feld Section)"
[ "$(feld Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(feld Architecture)"
for abhaengigkeit in libqt6widgets6 libqt6printsupport6 libqt6gui6 libc6; do
  grep -Eq "(^|, )$abhaengigkeit( |,|$)" <<<"$(feld Depends)" || fail "Depends ohne $abhaengigkeit: $(feld Depends)"
done
for empfehlung in cups xdg-utils; do
  grep -Eq "(^|, )$empfehlung( |,|$)" <<<"$(feld Recommends)" || fail "Recommends ohne $empfehlung: $(feld Recommends)"
done
grep -q '@[a-z.-]*\.example>$' <<<"$(feld Maintainer)" || fail "Maintainer: $(feld Maintainer)"

# Contents: the program, the face and Qt's German texts beside it, its desktop
# integration, its documents (licences, changelog, manual pages in English and
# German) and lintian's overrides, nothing else.
erwartet=$(printf '%s\n' ./usr/bin/dosalix \
  ./usr/share/dosalix/dosalix-tahoma.ttf ./usr/share/dosalix/qtbase_de.qm \
  "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
  "./usr/share/icons/hicolor/"{32x32,48x48,64x64,128x128,256x256}"/apps/$id.png" \
  ./usr/share/doc/dosalix/copyright ./usr/share/doc/dosalix/changelog.gz \
  ./usr/share/man/man1/dosalix.1.gz ./usr/share/man/de/man1/dosalix.1.gz \
  ./usr/share/lintian/overrides/dosalix | sort)
inhalt=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
[ "$inhalt" = "$erwartet" ] || fail "Inhalt:
$inhalt"

root=$arbeit/root
dpkg-deb -x "$deb" "$root"
programm=$root/usr/bin/dosalix
fehlend=$(ldd "$programm" | grep 'not found' || true)
[ -z "$fehlend" ] || fail "fehlende Bibliotheken: $fehlend"
# Every file of the package is named in a paragraph of its copyright file
# (a "Files:" pattern), so that a file added to the package without its
# licence fails here; the face is named as changed.
copyright=$root/usr/share/doc/dosalix/copyright
mapfile -t muster < <(awk '
  /^Files:/ { sub(/^Files:[ \t]*/, ""); dabei = 1 }
  dabei && /^[A-Za-z-]+:/ && !/^Files:/ { dabei = 0 }
  dabei { for (i = 1; i <= NF; i++) print $i }' "$copyright")
[ ${#muster[@]} -gt 0 ] || fail "copyright ohne Files:-Absatz"
while read -r datei; do
  datei=${datei#./}
  gefunden=
  for m in "${muster[@]}"; do
    # shellcheck disable=SC2053 # the paragraph's pattern, as a glob
    [[ $m != '*' && $datei == $m ]] && gefunden=1 && break
  done
  [ -n "$gefunden" ] || fail "copyright nennt $datei in keinem Files:-Absatz"
done <<<"$inhalt"
grep -q '^License: LGPL-2.1+' "$copyright" || fail "copyright nennt die Lizenz der Schrift nicht"
if ! grep -q 'CHANGED FILE' "$copyright" || ! grep -q '"Dosalix Tahoma"' "$copyright"; then
  fail "copyright nennt die Schrift nicht als geändert"
fi
grep -q '^ The Qt Company GPL Exception 1.0' "$copyright" ||
  fail "copyright ohne die Ausnahme der Qt-Übersetzung"

# Start it as a user would, on a virtual X server, with nothing of the build
# around it.
mkdir -m 700 "$arbeit/laufzeit"
env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM \
  XDG_RUNTIME_DIR="$arbeit/laufzeit" LANG=de_DE.UTF-8 \
  bash "$(dirname "$0")/../../scripts/starte-virtuell.sh" --still "$programm" "$dosalix_titel" \
  >"$arbeit/start.log" 2>&1 || fail "$(cat "$arbeit/start.log")"
