#!/usr/bin/env bash
# Starts the program on the X display it is given and waits until it is up:
# its main window is on the screen and painted, so the JPEG reader was
# loaded for the logo and Tahoma from fonts-wine (when it is on the machine)
# was opened for the captions. Then ends it; it must have said nothing on
# stderr. Run by paket.sh under xvfb-run.
#
#   starte.sh PROGRAM
set -euo pipefail
programm=$1
titel='"Dosalix  V 2013/1"'
tahoma=/usr/share/wine/fonts/tahoma.ttf

fehler=$(mktemp)
QT_QPA_PLATFORM=xcb "$programm" 2>"$fehler" >/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -f "$fehler"' EXIT

bereit() {
  local karte
  karte=$(cat "/proc/$pid/maps" 2>/dev/null) || return 1
  grep -q '/imageformats/libqjpeg\.so' <<<"$karte" || return 1
  [ ! -f "$tahoma" ] || grep -qF "$tahoma" <<<"$karte" || return 1
  xwininfo -root -tree | grep -F "$titel" >/dev/null
}
for _ in $(seq 200); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FEHLER: dosalix hat sich beendet: $(cat "$fehler")" >&2
    exit 1
  fi
  bereit && break
  sleep 0.1
done
if ! bereit; then
  echo "FEHLER: kein Hauptfenster mit Logo und Schrift nach 20 s" >&2
  exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
if [ -s "$fehler" ]; then
  echo "FEHLER: Meldungen auf stderr: $(cat "$fehler")" >&2
  exit 1
fi
