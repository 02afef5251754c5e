#!/usr/bin/env bash
# Tests the Windows build (made by scripts/windows.sh) under Wine:
#   1. the calculation and window tests, cross-built, through CTest with Wine
#      as the emulator, on Qt's offscreen platform;
#   2. the window tests once more on Qt's real windows platform, each on an X
#      display with a window manager, at 100 % and 150 % display scaling, and
#      printing through Windows' spooler to the CUPS PDF printer
#      (tests/windows/wine-fenster.sh, CTest label wine-fenster);
#   3. the installer: silent install, start from the Start menu, main window,
#      silent uninstall (tests/windows/installer.sh on a virtual X display).
# Usage: scripts/windows-test.sh [folder, default build-windows]
source "$(dirname "$0")/lib/fehler.sh"
cd "$(dirname "$0")/.."
root=$PWD
dir=${1:-build-windows}
case $dir in /*) ;; *) dir=$root/$dir ;; esac

bash scripts/deps.sh windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")

# Wine prints its own diagnostics and would offer to download Mono and Gecko
# when a prefix is made; neither is wanted here.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine hands the machine's CUPS printers to Windows' spooler and keeps them in
# the prefix. The tests must find no printer (no row may print on paper), so
# Wine never sees the print server.
export CUPS_SERVER=/nonexistent/cups.sock
# The tests draw offscreen: no X display, no Wayland.
unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX=$dir/wine

# Wine's server and its helper processes would otherwise start with the first
# test and keep CTest's output pipe open until they end: start them first, as
# a persistent server, with no output to hold, and end them afterwards.
start=$SECONDS
timeout 30 wineserver -k 2>/dev/null || true
trap 'WINEPREFIX=$dir/wine timeout 30 wineserver -k 2>/dev/null || true' EXIT
[ -f "$WINEPREFIX/system.reg" ] || rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineserver -p
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  timeout 300 wineboot --init >/dev/null 2>&1
  # Wine looks for its fonts in the prefix.
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
fi
timeout 120 wine cmd /c exit >/dev/null 2>&1
echo "windows-test: Wine ready in $((SECONDS - start)) s"

start=$SECONDS
timeout 1800 ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300 \
  -LE wine-fenster
echo "windows-test: tests under Wine in $((SECONDS - start)) s"
timeout 30 wineserver -k || true

# On the real windows platform each test brings its own display, prefix and
# server, and prints through the machine's CUPS server to its PDF printer.
start=$SECONDS
(
  unset CUPS_SERVER WINEPREFIX
  bash scripts/start-cups.sh
  timeout 2400 ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" -L wine-fenster
)
echo "windows-test: window tests on Wine's windows platform in $((SECONDS - start)) s"

start=$SECONDS
timeout 900 bash scripts/mit-xvfb.sh \
  bash tests/windows/installer.sh "$dir/dosalix-$version-setup.exe" "$dir/wine-setup"
echo "windows-test: installer under Wine in $((SECONDS - start)) s"
