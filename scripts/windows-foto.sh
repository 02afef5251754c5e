#!/usr/bin/env bash
# Draws the README's picture of the Windows build: its main window after a
# calculation, under Wine on a desktop as a Windows user has it (a new prefix
# with Wine's fonts, openbox's window frame, 100 % display scaling), typed
# into and calculated with the keyboard as a user would, and saved with its
# frame by the Linux build's tools/fensterfoto.
#
#   windows-foto.sh [WINDOWS-BUILD] [LINUX-BUILD] [PICTURE]
#
# Defaults: build-windows (scripts/windows.sh), build, docs/hauptfenster-windows.png.
set -euo pipefail
cd "$(dirname "$0")/.."
windows=$(realpath "${1:-build-windows}")
linux=$(realpath "${2:-build}")
bild=$(realpath -m "${3:-docs/hauptfenster-windows.png}")
. "$windows/namen.sh"
titel=$dosalix_titel

if [ -z "${DOSALIX_FOTO_ANZEIGE:-}" ]; then
  exec env DOSALIX_FOTO_ANZEIGE=1 bash scripts/mit-xvfb.sh bash "$0" "$windows" "$linux" "$bild"
fi

export WINEPREFIX=$windows/wine-foto WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
openbox=
aufraeumen() {
  timeout 30 wineserver -k 2>/dev/null || true
  [ -z "$openbox" ] || kill "$openbox" 2>/dev/null || true
}
trap aufraeumen EXIT
# Waits at most $1 seconds for the shell condition $2 to hold.
warte() { timeout "$1" bash -c "until $2; do sleep 0.1; done"; }

timeout 30 wineserver -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1
timeout 300 wineboot --init >/dev/null 2>&1
cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
openbox --sm-disable >/dev/null 2>&1 &
openbox=$!
warte 30 "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" ||
  { echo "windows-foto: openbox läuft nicht" >&2; exit 1; }

wine "$windows/Dosalix/dosalix.exe" >/dev/null 2>&1 &
suche="xdotool search --onlyvisible --name '^$titel\$'"
warte 60 "$suche >/dev/null 2>&1" || { echo "windows-foto: kein Hauptfenster" >&2; exit 1; }
id=$(eval "$suche" | head -n1)
# The window takes its start-up width a moment after it appears.
warte 20 "xwininfo -id $id | grep -q 'Width: 313\$'" ||
  { echo "windows-foto: das Hauptfenster nimmt seine Breite nicht an" >&2; exit 1; }
xdotool windowactivate --sync "$id"
# Enter moves from box to box; Alt+B calculates.
xdotool type --delay 50 $'500\r100\r6\r4'
xdotool key --delay 50 alt+b
sleep 1
rahmen=$(xwininfo -id "$id" -tree | awk '/Parent window id:/ { print $4 }')
"$linux/tools/fensterfoto" "$bild" "$rahmen"
echo "windows-foto: $bild"
