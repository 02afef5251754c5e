# shellcheck shell=bash
# The licence texts and notices of the Windows program folder, sourced by
# scripts/windows.sh after lib/fehler.sh:
#
#   lizenzen_beilegen ORDNER QT-QUELLE NAMEN QUELLARCHIV HERKUNFT...
#
# writes ORDNER/Lizenzen/: Qt's licences and the notices of the third-party
# parts compiled into its DLLs, from Qt's source as built (QT-QUELLE, the
# folder scripts/windows-qt.sh --quelle writes; lizenzen/qt-hinweise.py), the
# LGPL 2.1 of the face, Debian's copyright file of the package each HERKUNFT
# (a file of the build machine that went into the folder) comes from, and the
# note LIESMICH.txt (lizenzen/liesmich.txt.in, with the build's names from
# NAMEN, its namen.sh) that says what is whose, how Qt
# and the face were changed, and where their source (QUELLARCHIV) is offered.
# lizenzen/windows.txt maps every file of the folder to its texts;
# tests/windows/lizenzen.sh checks the folder against it. Beside ORDNER,
# qt-teile.json lists the same third-party parts of Qt as data, for the
# packages' SBOMs (scripts/sbom.py --qt-teile).

# The Debian package a file of the build machine comes from.
lizenzen_paket() {
  { dpkg-query -S "$1" 2>/dev/null || dpkg-query -S "$(readlink -f "$1")"; } | sed -n '1s/:.*//p'
}

lizenzen_beilegen() {
  local ordner=$1 qt_quelle=$2 namen=$3 archiv=$4
  shift 4
  local wurzel ziel src datei paket gcc_paket='' pthreads_paket='' wine_version='' patches
  wurzel=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  ziel=$ordner/Lizenzen
  rm -rf "$ziel"
  mkdir -p "$ziel/Qt" "$ziel/Debian"

  src=$(mktemp -d)
  tar -xf "$qt_quelle"/qt6-base_*.orig.tar.* -C "$src" --strip-components=1 \
    --wildcards '*/LICENSES/*' '*/src/*'
  cp "$src"/LICENSES/{LGPL-3.0-only,GPL-3.0-only,Qt-GPL-exception-1.0}.txt "$ziel/Qt/"
  python3 "$wurzel/lizenzen/qt-hinweise.py" "$src" "$ziel/Qt/Drittanbieter.txt" \
    "$(dirname "$ordner")/qt-teile.json"
  rm -rf "$src"
  cp /usr/share/common-licenses/LGPL-2.1 "$ziel/LGPL-2.1.txt"

  for datei in "$@"; do
    paket=$(lizenzen_paket "$datei")
    [ -n "$paket" ] || {
      echo "lizenzen: $datei gehört zu keinem Debian-Paket" >&2
      return 1
    }
    cp "/usr/share/doc/$paket/copyright" "$ziel/Debian/$paket.txt"
    case $(basename "$datei") in
    libstdc++-6.dll) gcc_paket=$paket ;;
    libwinpthread-1.dll) pthreads_paket=$paket ;;
    tahoma.ttf) wine_version=$(dpkg-query -W -f='${Version}' "$paket") ;;
    esac
  done

  # shellcheck source=/dev/null # the build's namen.sh
  . "$namen"
  patches=$(sed 's/^/      /' "$qt_quelle/patches/series")
  local debian_version
  debian_version=$(sed -n 's/^Version: //p' "$qt_quelle"/qt6-base_*.dsc)
  awk -v produkt="$dosalix_produkt" -v version="$dosalix_version" \
    -v hersteller="$dosalix_hersteller" -v qt="${debian_version%%+*}" \
    -v qt_debian="$debian_version" -v patches="$patches" -v archiv="$archiv" \
    -v gcc="$gcc_paket" -v pthreads="$pthreads_paket" -v wine="$wine_version" '
    $0 == "@PATCHES@" { print patches; next }
    {
      gsub(/@PRODUKT@/, produkt); gsub(/@VERSION@/, version)
      gsub(/@HERSTELLER@/, hersteller); gsub(/@QT_VERSION@/, qt)
      gsub(/@QT_DEBIAN_VERSION@/, qt_debian); gsub(/@QUELLARCHIV@/, archiv)
      gsub(/@GCC_PAKET@/, gcc); gsub(/@WINPTHREADS_PAKET@/, pthreads)
      gsub(/@WINE_VERSION@/, wine)
      print
    }' "$wurzel/lizenzen/liesmich.txt.in" | sed 's/$/\r/' >"$ziel/LIESMICH.txt"
}
