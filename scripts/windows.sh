#!/usr/bin/env bash
# Cross-builds Dosalix for 64-bit Windows from the same sources and resources,
# against the Windows Qt that scripts/windows-qt.sh builds once per machine,
# and packs it:
#   <folder>/Dosalix/                          the program folder, ready to run
#   <folder>/dosalix-<version>-windows.zip     the same folder, portable
#   <folder>/dosalix-<version>.msi             the Windows Installer package
#   <folder>/dosalix-<version>-setup.exe       its German face (silent with /S)
# Usage: scripts/windows.sh [folder, default build-windows] [cmake options...]
#
# Signed when the maker's certificate is given (scripts/signiere.sh):
#   DOSALIX_SIGNATUR=<file.p12> DOSALIX_SIGNATUR_KENNWORT=<password>
#   [DOSALIX_ZEITSTEMPEL=<RFC 3161 time-stamp server>]
# signs dosalix.exe, the package's check (msi-pruefung.dll), the .msi and
# setup.exe. Without them everything stays unsigned.
source "$(dirname "$0")/lib/fehler.sh"
source "$(dirname "$0")/lib/wine.sh"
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
DOSALIX_WINQT=$qt cmake --preset windows -B "$dir" "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "${DOSALIX_JOBS:-$(nproc)}"
echo "windows: built in $(($(date +%s) - start)) s"

# The names and version of CMakeLists.txt, for the installers.
. "$dir/namen.sh"
version=$dosalix_version

# The program folder. There is no windeployqt here: the DLLs a file needs are
# read from its import table, found among Qt's and MinGW's DLLs, and followed
# in turn; the rest (KERNEL32.dll and the like) come with Windows.
start=$(date +%s)
deploy=$dir/Dosalix
rm -rf "$deploy"
mkdir -p "$deploy"/{platforms,styles}
# Qt's project setup puts a Windows build's programs together in the build
# folder, beside their DLLs' search place.
cp "$dir/dosalix.exe" "$deploy/"
cp "$qt/plugins/platforms/qwindows.dll" "$deploy/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$deploy/styles/"
# The plugins beside the program, whatever Qt's build prefix was. (Qt's German
# texts and the Tahoma face are compiled into dosalix.exe.)
printf '[Paths]\nPrefix = .\nPlugins = .\n' >"$deploy/qt.conf"

dll_ordner=$(wine_dll_ordner "$qt")
mapfile -t dll_dirs <<<"$dll_ordner"
queue=("$deploy"/dosalix.exe "$deploy"/*/*.dll)
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  for name in $($mingw-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    [ -n "$(find "$deploy" -maxdepth 1 -iname "$name" -print -quit)" ] && continue
    found=$(find "${dll_dirs[@]}" -maxdepth 1 -iname "$name" -print -quit)
    [ -n "$found" ] || continue
    cp "$found" "$deploy/"
    queue+=("$deploy/$(basename "$found")")
  done
done
# libstdc++ alone is 22 MB with its symbols.
find "$deploy" \( -name '*.dll' -o -name '*.exe' \) -exec $mingw-strip --strip-unneeded {} +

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

zip_file=$dir/dosalix-$version-windows.zip
rm -f "$zip_file"
(cd "$dir" && zip -qr9 "$zip_file" Dosalix)

# The Windows Installer package, the installation itself (windows/dosalix.wxs),
# with the program folder's files; its names and version come from the build's
# namen.wxi. wixl reads every file relative to the current folder.
msi=$dir/dosalix-$version.msi
(cd "$dir" && find Dosalix -type f | sort |
  wixl-heat -p Dosalix/ --component-group Programmdateien --var var.Quelle \
    --directory-ref INSTALLDIR --win64 >"$paket_dir/files.wxs")
cp "$root/windows/dosalix.ico" "$paket_dir/"
(cd "$dir" && wixl -a x64 -I "$dir" -D Quelle=Dosalix -D Win64=yes -D Icon=paket/dosalix.ico \
  -D Pruefung=paket/msi-pruefung.dll -o "$msi" "$root/windows/dosalix.wxs" "$paket_dir/files.wxs")
[ ${#signiere[@]} = 0 ] || "${signiere[@]}" "$msi"

# setup.exe, the package's German face, carrying the package as signed
# (windows/dosalix.nsi). makensis reads its arguments in the locale's
# encoding: the maker's name needs UTF-8.
setup=$dir/dosalix-$version-setup.exe
LC_ALL=C.UTF-8 makensis -V2 -INPUTCHARSET UTF8 -DPRODUCT="$dosalix_produkt" -DVERSION="$version" \
  -DPUBLISHER="$dosalix_hersteller" -DLAUFMARKE="$dosalix_laufmarke" \
  -DUPGRADE_CODE="$dosalix_upgrade_code" -DMSI_VERSION="$dosalix_msi_version" \
  -DWINDOWS_BUILD="$dosalix_windows_build" -DMSI="$msi" -DGROESSE_KB="$(du -sk "$deploy" | cut -f1)" \
  -DOUTFILE="$setup" \
  "$root/windows/dosalix.nsi"
[ ${#signiere[@]} = 0 ] || "${signiere[@]}" "$setup"
echo "windows: packed in $(($(date +%s) - start)) s"
ls -l "$setup" "$msi" "$zip_file"
