#!/usr/bin/env bash
# Cross-builds Dosalix for 64-bit Windows from the same sources and resources,
# against the Windows Qt that scripts/windows-qt.sh builds once per machine,
# and packs it:
#   <folder>/Dosalix/                          the program folder, ready to run
#   <folder>/dosalix-<version>-windows.zip     the same folder, portable
#   <folder>/dosalix-<version>.msi             the Windows Installer package
#   <folder>/dosalix-<version>-setup.exe       its German face (silent with /S)
#   <folder>/dosalix-<version>-quelle.tar.xz   the source of what the packages ship
#                                              changed or compiled: Qt as built,
#                                              Qt's German texts, the face
#   <folder>/qt-teile.json                     the third-party parts of Qt's
#                                              DLLs, for the SBOMs
# The packages' names and every file of the folder with its licence are the
# list of what ships (lizenzen/liste.json): a file the list does not know, or
# a file it names that is missing, stops the build.
# Usage: scripts/windows.sh [folder, default build-windows] [cmake options...]
#
# Signed when the maker's certificate is given (scripts/signiere.sh):
#   DOSALIX_SIGNATUR=<file.p12> DOSALIX_SIGNATUR_KENNWORT=<password>
#   [DOSALIX_ZEITSTEMPEL=<RFC 3161 time-stamp server>]
# signs dosalix.exe, the package's check (msi-pruefung.dll), the .msi and
# setup.exe. Without them everything stays unsigned.
source "$(dirname "$0")/lib/fehler.sh"
source "$(dirname "$0")/lib/wine.sh"
source "$(dirname "$0")/lib/quellzeit.sh"
source "$(dirname "$0")/lib/lizenzen.sh"
cd "$(dirname "$0")/.."
root=$PWD
dir=${1:-build-windows}
shift || true
case $dir in /*) ;; *) dir=$root/$dir ;; esac

bash scripts/deps.sh windows
qt=$(bash scripts/windows-qt.sh)
mingw=x86_64-w64-mingw32

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
start=$(date +%s)
# A build folder configured against another Qt for Windows (an older one from
# the cache) is configured afresh: CMake keeps the Qt it found first.
neu=()
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$dir/CMakeCache.txt"; then
  neu=(--fresh)
fi
DOSALIX_WINQT=$qt cmake --preset windows -B "$dir" "${neu[@]}" "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "${DOSALIX_JOBS:-$(nproc)}"
echo "windows: gebaut in $(($(date +%s) - start)) s"

# The names and version of CMakeLists.txt, for the installers, and the
# packages' names from the list of what ships.
. "$dir/namen.sh"
version=$dosalix_version
liste=$root/lizenzen/liste.py

# The program folder. There is no windeployqt here: the DLLs a file needs are
# read from its import table, found among Qt's and MinGW's DLLs, and followed
# in turn; the rest (KERNEL32.dll and the like) come with Windows.
start=$(date +%s)
deploy=$dir/Dosalix
rm -rf "$deploy"
mkdir -p "$deploy/translations"
# Qt's project setup puts a Windows build's programs together in the build
# folder, beside their DLLs' search place.
cp "$dir/dosalix.exe" "$deploy/"
# The Windows Qt's files the list of what ships names (its DLLs, the platform
# and style plugins); the DLLs they need come below.
while IFS=$'\t' read -r ziel ort; do
  mkdir -p "$(dirname "$deploy/$ziel")"
  cp "$qt/$ort" "$deploy/$ziel"
done < <(python3 "$liste" herkunft windows "$dir/namen.sh" qt)
# The face and Qt's German texts, files a user can replace: the face beside
# the program, the texts where Qt looks for its translations (translations\,
# through qt.conf's prefix).
cp "$root/resources/dosalix-tahoma.ttf" "$deploy/"
qtbase_de=$(sed -n 's/^DOSALIX_QTBASE_DE:FILEPATH=//p' "$dir/CMakeCache.txt")
cp "$qtbase_de" "$deploy/translations/"
# The plugins and translations beside the program, whatever Qt's build prefix
# was.
printf '[Paths]\nPrefix = .\nPlugins = .\n' >"$deploy/qt.conf"

dll_ordner=$(wine_dll_ordner "$qt")
mapfile -t dll_dirs <<<"$dll_ordner"
queue=("$deploy"/dosalix.exe "$deploy"/*/*.dll)
# The files of the build machine that are not Qt's, each with the folder's
# file it became: their Debian packages must be the ones the list names.
original_schrift=/usr/share/wine/fonts/tahoma.ttf
herkunft=("translations/qtbase_de.qm=$qtbase_de")
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  for name in $($mingw-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    [ -n "$(find "$deploy" -maxdepth 1 -iname "$name" -print -quit)" ] && continue
    found=$(find "${dll_dirs[@]}" -maxdepth 1 -iname "$name" -print -quit)
    [ -n "$found" ] || continue
    cp "$found" "$deploy/"
    [[ $found == "$qt"/* ]] || herkunft+=("$(basename "$found")=$found")
    queue+=("$deploy/$(basename "$found")")
  done
done
# libstdc++ alone is 22 MB with its symbols.
find "$deploy" \( -name '*.dll' -o -name '*.exe' \) -exec $mingw-strip --strip-unneeded {} +

# The source of what the folder ships changed, beside the packages, in one
# archive made the same way from the same commit: Qt exactly as built
# (scripts/windows-qt.sh --quelle: Debian's original tarball and packaging,
# the patches applied and their series, the configure options, the script
# and the toolchain file), the sources the list names for shipped files (Qt's
# German texts qtbase_de.ts, the face's tahoma.sfd, from Debian's source
# packages: lizenzen/liste.py quelle), the Bitstream Vera licence the face's
# outlines come under (from Qt's source, which carries it for a font of its
# own), and the face with the script that changed it.
quellarchiv=$dir/$dosalix_paket_windows_quelle
quellname=$(basename "$quellarchiv" .tar.xz)
stapel=$dir/quelle
rm -rf "$stapel"
mkdir -p "$stapel/$quellname/schrift"
bash scripts/windows-qt.sh --quelle "$stapel/$quellname/qt"
# Which Debian source and which of its patches the Qt is, for the SBOMs.
python3 - "$stapel/$quellname/qt" "$dir/qt-quelle.json" <<'PY'
import json, re, sys
from pathlib import Path
qt = Path(sys.argv[1])
version = re.search(r"^Version: (\S+)$", next(qt.glob("qt6-base_*.dsc")).read_text(), re.M)[1]
Path(sys.argv[2]).write_text(json.dumps({
    "debian_version": version, "qt_version": version.split("+")[0],
    "patches": (qt / "patches" / "series").read_text().split(),
    "eigene_patches": (qt / "patches" / "series-dosalix").read_text().split()}, indent=1) + "\n")
PY
# A source Debian's mirror cannot give is named in the archive's FEHLT.txt
# (exit 3): scripts/release.sh marks a release with such an archive
# UNVOLLSTAENDIG, one that must not be published.
unvollstaendig=
rm -f "$dir/quelle-fehlt.txt"
python3 "$liste" quelle "$stapel/$quellname" || {
  status=$?
  [ "$status" = 3 ] || exit "$status"
  unvollstaendig=1
  cp "$stapel/$quellname/FEHLT.txt" "$dir/quelle-fehlt.txt"
}
# Qt keeps it in the licence of its DejaVu fonts, which are based on Vera:
# its section on Bitstream Vera.
tar -xOf "$stapel/$quellname"/qt/qt6-base_*.orig.tar.* --wildcards '*/LICENSES/Bitstream-Vera.txt' |
  awk '/^Bitstream Vera Fonts Copyright$/ && !fertig { vera = 1 }
       /^Arev Fonts Copyright$/ { vera = 0; fertig = 1 } vera' \
  >"$stapel/$quellname/schrift/VERA-LICENSE.txt"
grep -q "Bitstream, Inc" "$stapel/$quellname/schrift/VERA-LICENSE.txt" || {
  echo "windows: Qts Quelle enthält die Lizenz von Bitstream Vera nicht mehr" >&2
  exit 1
}
cp "$original_schrift" "$root/tools/familienname.py" "$root/resources/dosalix-tahoma.ttf" \
  "$stapel/$quellname/schrift/"
cp /usr/share/doc/fonts-wine/copyright "$stapel/$quellname/schrift/copyright"
cat >"$stapel/$quellname/LIESMICH.txt" <<TEXT
Quelltext / source of $dosalix_produkt $version for Windows

qt/       Qt as built for the program folder: Debian's original tarball
          $(basename "$(ls "$stapel/$quellname/qt"/qt6-base_*.orig.tar.*)") and packaging, the patches applied
          (qt/patches/, in the order of qt/patches/series, Debian's, then
          of qt/patches/series-dosalix, the maker's) to the unpacked
          original, the configure options (qt/configure-optionen.txt; those
          of Qt's build tools, built first from the same source, in
          qt/configure-optionen-werkzeuge.txt) with the toolchain file
          mingw-w64.cmake, and the script that does it all (qt/windows-qt.sh,
          with debian-quelle.sh).
qt-uebersetzung/
          The source of Qt's German texts translations/qtbase_de.qm: qtbase_de.ts
          from Debian's source package qt6-translations (lrelease makes the .qm).
schrift/  The face: its source tahoma.sfd from Debian's source package wine
          (FontForge's format), with the Bitstream Vera licence its outlines
          come under (VERA-LICENSE.txt); Debian's tahoma.ttf built from it
          (package fonts-wine) and its copyright file, the script
          familienname.py, and the result dosalix-tahoma.ttf, made by
            python3 familienname.py tahoma.ttf "Dosalix Tahoma" dosalix-tahoma.ttf
TEXT
sed -i 's/$/\r/' "$stapel/$quellname/LIESMICH.txt"
tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
  --mode=u=rwX,go=rX -C "$stapel" -cf - "$quellname" | xz -T1 -3 >"$quellarchiv"

# The licence texts and notices, in Lizenzen\ (lib/lizenzen.sh), and the
# folder checked against the list of what ships.
lizenzen_beilegen "$deploy" "$stapel/$quellname/qt" "$qt" "$dir/namen.sh" "${herkunft[@]}"
rm -rf "$stapel"
python3 "$liste" pruefe windows "$dir/namen.sh" "$deploy"

paket_dir=$dir/paket
rm -rf "$paket_dir"
mkdir -p "$paket_dir"
# The Windows Installer package's check whether Dosalix runs (a custom action).
cp "$dir/msi-pruefung.dll" "$paket_dir/"
$mingw-strip --strip-unneeded "$paket_dir/msi-pruefung.dll"

signiere=()
if [ -n "${DOSALIX_SIGNATUR:-}" ]; then
  signiere=(bash "$root/scripts/signiere.sh" "$dosalix_produkt")
  "${signiere[@]}" "$deploy/dosalix.exe" "$paket_dir/msi-pruefung.dll"
fi

# The same commit packs the same bytes: every file and folder the packages
# take carries the commit's time (the zip's entries, the .msi's cabinet,
# setup.exe's files record it) and the usual modes whatever the umask; the
# zip's entries are sorted, without extra fields (owners, exact times), with
# their DOS times in UTC.
find "$deploy" "$paket_dir" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
chmod -R u=rwX,go=rX "$deploy" "$paket_dir"
zip_file=$dir/$dosalix_paket_zip
rm -f "$zip_file"
(cd "$dir" && find Dosalix | LC_ALL=C sort | TZ=UTC zip -qX9 -@ "$zip_file")

# The Windows Installer package, the installation itself (windows/dosalix.wxs),
# with the program folder's files; its names and version come from the build's
# namen.wxi. wixl reads every file relative to the current folder. wixl-heat
# derives the components' codes from their paths but draws its folders' ids
# at random: they are numbered in the order of the list instead.
msi=$dir/$dosalix_paket_msi
(cd "$dir" && find Dosalix -type f | LC_ALL=C sort |
  wixl-heat -p Dosalix/ --component-group Programmdateien --var var.Quelle \
    --directory-ref INSTALLDIR --win64 |
  python3 -c 'import re, sys
ids = {}
print(re.sub(r"\bdir[0-9A-F]{32}\b", lambda t: ids.setdefault(t[0], f"ordner{len(ids) + 1}"),
             sys.stdin.read()), end="")' >"$paket_dir/files.wxs")
cp "$root/windows/dosalix.ico" "$paket_dir/"
touch -d "@$SOURCE_DATE_EPOCH" "$paket_dir/dosalix.ico"
# The same commit gives the same package. wixl 0.101 writes the clock's time
# into the summary information (created, last saved): it and what finishes its
# package run with the clock stopped at the commit's time. It also draws the
# package code at random, whatever the package says: the package gets one
# derived from the product code (the version) and everything that went in, so
# that two different packages never share one. windows/msi-nachbessern.py puts
# in what wixl leaves out: the files' versions, one code page for all text.
(cd "$dir" && TZ=UTC faketime "@$SOURCE_DATE_EPOCH" \
  wixl -a x64 -I "$dir" -D Quelle=Dosalix -D Win64=yes -D Icon=paket/dosalix.ico \
  -D Pruefung=paket/msi-pruefung.dll -o "$msi" "$root/windows/dosalix.wxs" "$paket_dir/files.wxs")
paket_code=$(cd "$dir" && {
  find Dosalix paket -type f | LC_ALL=C sort | xargs -d '\n' sha256sum
  sha256sum namen.wxi
  sha256sum <"$root/windows/dosalix.wxs"
  sha256sum <"$root/windows/msi-nachbessern.py"
} | python3 -c 'import sys, uuid
print(str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.stdin.read())).upper())' "$dosalix_produkt_code")
TZ=UTC faketime "@$SOURCE_DATE_EPOCH" \
  /usr/bin/python3 "$root/windows/msi-nachbessern.py" "$msi" "$paket_dir/files.wxs" "$deploy" "{$paket_code}"
[ ${#signiere[@]} = 0 ] || "${signiere[@]}" "$msi"

# setup.exe, the package's German face, carrying the package as signed
# (windows/dosalix.nsi). makensis reads its arguments in the locale's
# encoding: the maker's name needs UTF-8.
setup=$dir/$dosalix_paket_setup
groesse_kb=$(du -sk --apparent-size "$deploy" | cut -f1)
LC_ALL=C.UTF-8 makensis -V2 -INPUTCHARSET UTF8 -DPRODUCT="$dosalix_produkt" -DVERSION="$version" \
  -DPUBLISHER="$dosalix_hersteller" -DLAUFMARKE="$dosalix_laufmarke" \
  -DUPGRADE_CODE="$dosalix_upgrade_code" -DMSI_VERSION="$dosalix_msi_version" \
  -DWINDOWS_BUILD="$dosalix_windows_build" -DMSI="$msi" -DGROESSE_KB="$groesse_kb" \
  -DOUTFILE="$setup" \
  "$root/windows/dosalix.nsi"
[ ${#signiere[@]} = 0 ] || "${signiere[@]}" "$setup"
echo "windows: gepackt in $(($(date +%s) - start)) s"
ls -l "$setup" "$msi" "$zip_file" "$quellarchiv"
if [ -n "$unvollstaendig" ]; then
  echo "windows: WARNUNG: $(basename "$quellarchiv") ist UNVOLLSTÄNDIG, es fehlt:" >&2
  sed 's/^/  /' "$dir/quelle-fehlt.txt" >&2
fi
