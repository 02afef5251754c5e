#!/usr/bin/env bash
# Starts Dosalix on a virtual X display of its own (Xvfb), waits until its main
# window is on the screen and painted, optionally saves a screenshot of it, and
# ends it again.
#
#   starte-virtuell.sh [--foto BILD.png] [--still] PROGRAMM TITEL
#
# TITEL is the main window's title, by which the window is found (the build's
# namen.sh has it as dosalix_titel).
# Painted means: the main window is mapped and the program has handed its first
# painted frame to the X server. The program says so itself: started with
# DOSALIX_MELDE_GEMALT set, it prints the line "gemalt" on standard output then
# (ui/main/programmstart.cpp); no log wording of Qt is relied on.
#   --foto BILD.png  save a screenshot of the main window (with tools/fensterfoto
#                    of the build; FENSTERFOTO names another one)
#   --still          fail when the program wrote anything on stderr or loaded an
#                    image plugin (its pictures are PNG and PPM, which Qt reads
#                    itself; a plugin loaded means one read asked every plugin)
# Fails when the program ends early or its window is not painted within 20 s.
source "$(dirname "$0")/lib/fehler.sh"
hier=$(cd "$(dirname "$0")" && pwd)

# The virtual screen.
bildschirm=1024x768x24

foto=
still=0
innen=0
while [ $# -gt 0 ]; do
  case $1 in
  --foto) foto=$(realpath -m "$2"); shift 2 ;;
  --still) still=1; shift ;;
  --innen) innen=1; shift ;;
  -*) echo "starte-virtuell: unbekannte Option $1" >&2; exit 2 ;;
  *) break ;;
  esac
done
[ $# -eq 2 ] || { echo "Aufruf: starte-virtuell.sh [--foto BILD.png] [--still] PROGRAMM TITEL" >&2; exit 2; }
programm=$(realpath "$1")
titel=$2

if [ "$innen" = 0 ]; then
  # The same script once more, on a display of its own.
  argumente=(--innen)
  [ -z "$foto" ] || argumente+=(--foto "$foto")
  [ "$still" = 0 ] || argumente+=(--still)
  exec bash "$hier/mit-xvfb.sh" -s "-screen 0 $bildschirm" \
    bash "$0" "${argumente[@]}" "$programm" "$titel"
fi

fehler=$(mktemp)
ausgabe=$(mktemp)
env -u QT_MESSAGE_PATTERN -u QT_LOGGING_RULES QT_QPA_PLATFORM=xcb DOSALIX_MELDE_GEMALT=1 \
  QT_FORCE_STDERR_LOGGING=1 "$programm" 2>"$fehler" >"$ausgabe" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -f "$fehler" "$ausgabe"' EXIT
# What the program said on stderr.
meldungen() { cat "$fehler"; }

# The X window id of the main window, once it is mapped.
fenster() {
  xwininfo -root -tree 2>/dev/null | awk -v t="\"$titel\"" 'index($0, t) && !n++ { print $1 }'
}
gemalt() {
  grep -qx gemalt "$ausgabe" || return 1
  [ -n "$(fenster)" ]
}
for _ in $(seq 200); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FEHLER: $(basename "$programm") hat sich beendet: $(meldungen)" >&2
    exit 1
  fi
  gemalt && break
  sleep 0.1
done
if ! gemalt; then
  echo "FEHLER: kein gemaltes Hauptfenster nach 20 s" >&2
  exit 1
fi

if [ "$still" = 1 ]; then
  bildplugins=$(grep -o '/imageformats/[^ ]*' "/proc/$pid/maps" | sort -u || true)
  if [ -n "$bildplugins" ]; then
    echo "FEHLER: Bildformat-Plugins geladen: $bildplugins" >&2
    exit 1
  fi
fi

if [ -n "$foto" ]; then
  # The frame has been painted; give the X server a moment to show it.
  sleep 0.3
  QT_QPA_PLATFORM=xcb "${FENSTERFOTO:-$hier/../build/tools/fensterfoto}" "$foto" "$(fenster)"
fi

kill "$pid"
wait "$pid" 2>/dev/null || true
if [ "$still" = 1 ] && [ -n "$(meldungen)" ]; then
  echo "FEHLER: Meldungen auf stderr: $(meldungen)" >&2
  exit 1
fi
