#!/usr/bin/env bash
# Tests the Windows build (made by scripts/windows.sh) under Wine:
#   1. the calculation and window tests, cross-built, through CTest with Wine
#      as the emulator, on Qt's offscreen platform;
#   2. the window tests once more on Qt's real windows platform, each on an X
#      display with a window manager, at 100 % and 150 % display scaling, and
#      printing through Windows' spooler to the CUPS PDF printer
#      (tests/windows/wine-fenster.sh, CTest label wine-fenster);
#   3. the installation: the Windows Installer package through msiexec and
#      through setup.exe, silently and with pages, update, refusals, removal
#      (tests/windows/installer.sh on a virtual X display).
# Usage: scripts/windows-test.sh [folder, default build-windows]
source "$(dirname "$0")/lib/fehler.sh"
source "$(dirname "$0")/lib/wine.sh"
cd "$(dirname "$0")/.."
root=$PWD
dir=${1:-build-windows}
case $dir in /*) ;; *) dir=$root/$dir ;; esac

bash scripts/deps.sh windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")

# The tests must find no printer (no row may print on paper), and they draw
# offscreen. The locale tests choose their regional settings themselves
# (LC_ALL), so the prefix is not made German. Wine's server and its helper processes start before the first
# test (lib/wine.sh) and end afterwards.
start=$SECONDS
trap wine_beenden EXIT
wine_einrichten "$dir/wine" --ohne-drucker --ohne-anzeige --sprache-der-umgebung
echo "windows-test: Wine ready in $((SECONDS - start)) s"

start=$SECONDS
timeout 1800 ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300 \
  -LE wine-fenster
echo "windows-test: tests under Wine in $((SECONDS - start)) s"
wine_beenden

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
timeout 1800 bash scripts/mit-xvfb.sh \
  bash tests/windows/installer.sh "$dir/dosalix-$version-setup.exe" "$dir/wine-setup"
echo "windows-test: installer under Wine in $((SECONDS - start)) s"
