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

# Contents: exactly the files the list of what ships names for the .deb
# (lizenzen/liste.json), and its file name.
liste=$(dirname "$0")/../../lizenzen/liste.py
[ "$(basename "$deb")" = "$dosalix_paket_deb" ] || fail "Dateiname $(basename "$deb"), die Liste sagt $dosalix_paket_deb"
inhalt=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort)
python3 "$liste" pruefe deb "$build/namen.sh" - <<<"$inhalt" || fail "Inhalt:
$inhalt"

root=$arbeit/root
dpkg-deb -x "$deb" "$root"
programm=$root/usr/bin/dosalix
fehlend=$(ldd "$programm" | grep 'not found' || true)
[ -z "$fehlend" ] || fail "fehlende Bibliotheken: $fehlend"
# Every file of the package is covered by a paragraph of its copyright file
# (the last "Files:" pattern that matches it, as DEP-5 reads it), so that a
# file added to the package without its licence fails here; the face is named
# as changed; the metainfo's own licence statement is the one its paragraph
# gives.
copyright=$root/usr/share/doc/dosalix/copyright
lizenz_von() {
  python3 -c 'import fnmatch, re, sys
lizenz = ""
for absatz in re.split(r"\n\s*\n", open(sys.argv[1], encoding="utf-8").read()):
    felder = dict(re.findall(r"^([A-Za-z-]+):[ \t]*((?:.*)(?:\n[ \t].*)*)", absatz, re.M))
    muster = felder.get("Files", "").split()
    if any(m != "*" and fnmatch.fnmatchcase(sys.argv[2], m) for m in muster):
        lizenz = felder["License"].splitlines()[0]
print(lizenz)' "$copyright" "$1"
}
while read -r datei; do
  [ -n "$(lizenz_von "$datei")" ] || fail "copyright nennt $datei in keinem Files:-Absatz"
done <<<"$inhalt"
metainfo=usr/share/metainfo/$id.metainfo.xml
metadaten=$(sed -n 's|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p' "$root/$metainfo")
[ "$(lizenz_von "$metainfo")" = "$metadaten" ] ||
  fail "copyright gibt $metainfo die Lizenz \"$(lizenz_von "$metainfo")\", die Datei selbst sagt $metadaten"
[ "$(lizenz_von usr/share/dosalix/dosalix-tahoma.ttf)" = LGPL-2.1+ ] || fail "copyright nennt die Lizenz der Schrift nicht"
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
