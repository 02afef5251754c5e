#!/usr/bin/env bash
# Draws the README's picture of the Windows build: its main window after a
# calculation, under Wine on a desktop as a Windows user has it (a new prefix
# with Wine's fonts, German regional settings, openbox's window frame, 100 %
# display scaling, scripts/lib/wine.sh), typed
# into and calculated with the keyboard as a user would, and saved with its
# frame by the Linux build's tools/fensterfoto.
#
#   windows-foto.sh [WINDOWS-BUILD] [LINUX-BUILD] [PICTURE]
#
# Defaults: build-windows (scripts/windows.sh), build, docs/hauptfenster-windows.png.
source "$(dirname "$0")/lib/fehler.sh"
source "$(dirname "$0")/lib/wine.sh"
cd "$(dirname "$0")/.."
windows=$(realpath "${1:-build-windows}")
linux=$(realpath "${2:-build}")
bild=$(realpath -m "${3:-docs/hauptfenster-windows.png}")
. "$windows/namen.sh"
titel=$dosalix_titel

if [ -z "${DOSALIX_FOTO_ANZEIGE:-}" ]; then
  exec env DOSALIX_FOTO_ANZEIGE=1 bash scripts/mit-xvfb.sh bash "$0" "$windows" "$linux" "$bild"
fi

unset QT_QPA_PLATFORM
trap wine_beenden EXIT
# Waits at most $1 seconds for the shell condition $2 to hold.
warte() { timeout "$1" bash -c "until $2; do sleep 0.1; done"; }

wine_einrichten "$windows/wine-foto" --neu

wine "$windows/Dosalix/dosalix.exe" >/dev/null 2>&1 &
suche="xdotool search --onlyvisible --name '^$titel\$'"
warte 60 "$suche >/dev/null 2>&1" || { echo "windows-foto: kein Hauptfenster" >&2; exit 1; }
id=$(eval "$suche" | sed -n 1p)
# The window takes its start-up width a moment after it appears.
warte 20 "xwininfo -id $id | grep -q 'Width: 313\$'" ||
  { echo "windows-foto: das Hauptfenster nimmt seine Breite nicht an" >&2; exit 1; }
xdotool windowactivate --sync "$id"
# The values of the README's other pictures, typed in; Enter moves from box to
# box, Alt+B calculates.
eingaben=$("$linux/tools/dokubilder" --eingaben)
xdotool type --delay 50 "${eingaben//$'\n'/$'\r'}"
xdotool key --delay 50 alt+b
sleep 1
rahmen=$(xwininfo -id "$id" -tree | awk '/Parent window id:/ { print $4 }')
"$linux/tools/fensterfoto" "$bild" "$rahmen"
echo "windows-foto: $bild"
