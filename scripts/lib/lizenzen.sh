# shellcheck shell=bash
# The licence texts and notices of the Windows program folder, sourced by
# scripts/windows.sh after lib/fehler.sh:
#
#   lizenzen_beilegen ORDNER QT-PAKETQUELLE QT-BAU NAMEN DATEI=HERKUNFT...
#
# writes ORDNER/Lizenzen/ as lizenzen/liste.json says (lizenzen/liste.py
# lizenzen): the texts each shipped file's parts name, the notices of the
# third-party parts compiled into what ships of Qt (lizenzen/qt-hinweise.py,
# from Qt's source as built, QT-PAKETQUELLE, the folder scripts/windows-qt.sh
# --quelle writes, and the Windows Qt QT-BAU with its build log), and the note
# LIESMICH.txt (lizenzen/liesmich.txt.in with the parts' words, the build's
# names from NAMEN). Each DATEI=HERKUNFT names a file of the folder and the
# build machine's file it was copied from, which must belong to the Debian
# package its part names. Beside ORDNER, qt-teile.json lists the same
# third-party parts of Qt as data, for the packages' SBOMs (scripts/sbom.py
# --qt-teile).
lizenzen_beilegen() {
  local ordner=$1 paketquelle=$2 qt_bau=$3 namen=$4
  shift 4
  local wurzel src
  wurzel=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  src=$(mktemp -d)
  tar -xf "$paketquelle"/qt6-base_*.orig.tar.* -C "$src" --strip-components=1 \
    --wildcards '*/LICENSES/*' '*/src/*' '*/util/*'
  python3 "$wurzel/lizenzen/liste.py" lizenzen "$ordner" "$src" "$qt_bau" "$namen" "$paketquelle" "$@" ||
    { rm -rf "$src"; return 1; }
  rm -rf "$src"
}
