#!/usr/bin/env bash
# Tests the Windows build (made by scripts/windows.sh) under Wine:
#   1. the calculation and window tests, cross-built, through CTest with Wine
#      as the emulator, on Qt's offscreen platform;
#   2. the window tests once more on Qt's real windows platform, each on an X
#      display with a window manager, at 100 % and 150 % display scaling, and
#      printing (at 100 to 200 %) through Windows' spooler to the PDF printer
#      of the tests' own CUPS server (tests/windows/wine-fenster.sh, CTest
#      label wine-fenster);
#   3. the installation: the Windows Installer package through msiexec and
#      through setup.exe, silently and with pages, update, refusals, removal
#      (tests/windows/installer.sh on a virtual X display).
# Before them, the licences of the program folder, the zip and the .msi, and
# the source archive, against the list of what ships (tests/windows/lizenzen.sh),
# the protections of its files (tests/windows/haertung.sh), and the .msi's
# tables and texts and setup.exe's manifest (tests/windows/paket.py).
# Usage: scripts/windows-test.sh [folder, default build-windows]
source "$(dirname "$0")/lib/fehler.sh"
source "$(dirname "$0")/lib/wine.sh"
cd "$(dirname "$0")/.."
root=$PWD
dir=${1:-build-windows}
case $dir in /*) ;; *) dir=$root/$dir ;; esac

bash scripts/deps.sh windows
. "$dir/namen.sh"

bash tests/windows/lizenzen.sh "$dir"
echo "windows-test: Lizenzen des Programmordners, des Zip-Archivs und des .msi vollständig, das Quellarchiv geprüft"
bash tests/windows/haertung.sh "$dir/Dosalix" "$dir/dosalix.exe" "$dir/msi-pruefung.dll"
echo "windows-test: ASLR, DEP, Stapelschutz und geschützte Aufrufe vorhanden"
# What an administrator's tools read from the .msi and setup.exe.
/usr/bin/python3 tests/windows/paket.py "$dir"

# The tests must find no printer (no row may print on paper), and they draw
# offscreen. The locale tests choose their regional settings themselves
# (LC_ALL), so the prefix is not made German. Wine's server and its helper processes start before the first
# test (lib/wine.sh) and end afterwards.
start=$SECONDS
trap wine_beenden EXIT
wine_einrichten "$dir/wine" --ohne-drucker --ohne-anzeige --sprache-der-umgebung
echo "windows-test: Wine bereit in $((SECONDS - start)) s"

start=$SECONDS
timeout 1800 ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --timeout 300 \
  -LE wine-fenster
echo "windows-test: Tests unter Wine in $((SECONDS - start)) s"
wine_beenden

# On the real windows platform each test brings its own display, prefix and
# server, and prints through the tests' own CUPS server (a CTest fixture,
# tests/ui/cups-privat.sh) to its PDF printer.
start=$SECONDS
(
  unset WINEPREFIX
  timeout 2400 ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" -L wine-fenster
)
echo "windows-test: Fenstertests auf Wines Fensterplattform in $((SECONDS - start)) s"

start=$SECONDS
timeout 1800 bash scripts/mit-xvfb.sh \
  bash tests/windows/installer.sh "$dir/$dosalix_paket_setup" "$dir/wine-setup"
echo "windows-test: Installationsprogramm unter Wine in $((SECONDS - start)) s"
