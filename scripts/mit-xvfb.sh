#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and ends the display after it.
#
#   mit-xvfb.sh [-s "SERVER OPTIONS"] COMMAND [ARG...]
#
# The X server picks a free display number itself (-displayfd) and tells it
# once it listens. xvfb-run -a instead guesses a number from the lock files in
# /tmp and can hand the same one to two tests started at the same moment; one
# of them then finds no display.
# The command's exit status is this script's.
source "$(dirname "$0")/lib/fehler.sh"
optionen=(-screen 0 1024x768x24)
if [ "${1:-}" = -s ]; then
  read -r -a optionen <<<"$2"
  shift 2
fi
[ $# -gt 0 ] || { echo "Aufruf: mit-xvfb.sh [-s \"SERVEROPTIONEN\"] BEFEHL [ARGUMENT...]" >&2; exit 2; }

ordner=$(mktemp -d)
server=
aufraeumen() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$ordner"
}
trap aufraeumen EXIT
trap 'exit 143' TERM INT

# -noreset: by default the server resets when its last client goes, and a
# client connecting in that moment finds no display; the screen reader's
# accessibility bus, for one, connects briefly before the program does.
Xvfb -displayfd 3 -nolisten tcp -noreset "${optionen[@]}" 3>"$ordner/anzeige" 2>"$ordner/xvfb.log" &
server=$!
for _ in $(seq 300); do
  [ -s "$ordner/anzeige" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "mit-xvfb.sh: Xvfb ist nicht gestartet:" >&2
    cat "$ordner/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
[ -s "$ordner/anzeige" ] || { echo "mit-xvfb.sh: Xvfb meldet nach 30 s keine Anzeige" >&2; exit 1; }
# The number is complete once its line has ended.
for _ in $(seq 50); do
  [ "$(tail -c1 "$ordner/anzeige" | od -An -c | tr -d ' ')" = '\n' ] && break
  sleep 0.1
done
DISPLAY=:$(tr -d '[:space:]' <"$ordner/anzeige")
export DISPLAY
unset WAYLAND_DISPLAY

status=0
"$@" || status=$?
exit "$status"
