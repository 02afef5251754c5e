#!/usr/bin/env bash
# The Windows installer under Wine, as on a workshop PC: installs it silently
# into a fresh Wine prefix, checks the program folder, the Start-menu entry and
# the uninstaller's registry entry, starts the program from the Start menu and
# checks that its main window appears with its title and designed client size
# (4695 x 8685 twips, 313 x 579 pixels after start-up), ends it, and uninstalls
# silently. Every wait is bounded. Run by scripts/windows-test.sh under
# scripts/mit-xvfb.sh (the program's window needs an X display).
#
#   installer.sh SETUP.EXE PREFIX
set -euo pipefail
setup=$1
export WINEPREFIX=$2
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
titel='Dosalix  V 2013/1'
groesse=313x579

fehler() { echo "FEHLER: $*" >&2; exit 1; }
schritt() { echo "installer: $* ($((SECONDS - start)) s)"; }
# Polls a condition ten times a second for at most $1 seconds.
warte() {
  local sekunden=$1
  shift
  for _ in $(seq $((sekunden * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
trap 'timeout 30 wineserver -k 2>/dev/null || true' EXIT

start=$SECONDS
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# A persistent server, and Wine's helper processes started here with no output
# pipe of a later command to hold open.
wineserver -p
timeout 300 wineboot --init >/dev/null 2>&1 || fehler "wineboot"
# Wine looks for its fonts in the prefix.
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
schritt "new prefix"

timeout 120 wine "$setup" /S || fehler "setup.exe /S ist gescheitert"
programm="$WINEPREFIX/drive_c/Program Files/Dosalix"
verknuepfung="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Dosalix.lnk"
schluessel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dosalix'
[ -f "$programm/dosalix.exe" ] || fehler "kein dosalix.exe in Program Files"
[ -f "$programm/platforms/qwindows.dll" ] || fehler "kein Plattform-Plugin"
[ -f "$verknuepfung" ] || fehler "kein Eintrag im Startmenü"
timeout 60 wine reg query "$schluessel" /v UninstallString 2>/dev/null | grep -qi 'uninstall.exe' ||
  fehler "kein Deinstallationseintrag in der Registry"
schritt "installed silently"

timeout 60 wine start /unix "$verknuepfung" || fehler "Start über das Startmenü"
fenster() { xdotool search --onlyvisible --name "^$titel\$" 2>/dev/null | head -n1 || true; }
# The conditions are functions: warte evaluates them anew on every poll.
fenster_da() { test -n "$(fenster)"; }
warte 60 fenster_da || fehler "kein Hauptfenster \"$titel\" nach 60 s"
id=$(fenster)
# The window first appears at its size as created and takes its start-up
# width a moment later.
masse() { xwininfo -id "$id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
masse_stimmt() { test "$(masse)" = "$groesse"; }
warte 20 masse_stimmt ||
  fehler "Hauptfenster ist $(masse) Pixel groß, erwartet $groesse"
schritt "main window \"$titel\" $groesse"

timeout 30 wine taskkill /im dosalix.exe >/dev/null 2>&1 || true
fenster_weg() { test -z "$(fenster)"; }
warte 30 fenster_weg || fehler "das Programm endet nicht"
schritt "program ended"

timeout 60 wine "$programm/uninstall.exe" /S || fehler "uninstall.exe /S ist gescheitert"
# The uninstaller runs on from a copy in the temporary folder.
warte 60 test ! -e "$programm" || fehler "Programmordner nach der Deinstallation noch da"
[ ! -e "$verknuepfung" ] || fehler "Startmenü-Eintrag nach der Deinstallation noch da"
! timeout 60 wine reg query "$schluessel" >/dev/null 2>&1 ||
  fehler "Deinstallationseintrag nach der Deinstallation noch da"
schritt "uninstalled silently"
