#!/usr/bin/env bash
# Sets up, builds and starts Dosalix. Without a display it starts Dosalix under
# a virtual X server, saves a screenshot of the main window and exits.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh build

# Dosalix is made for the German regional settings; use them when none are set.
case "${LC_ALL:-${LC_NUMERIC:-${LANG:-C}}}" in
  C|C.*|POSIX|"") export LANG=de_DE.UTF-8; unset LC_ALL LC_NUMERIC ;;
esac

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/app/dosalix
fi

echo "Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY gesetzt)."
echo "Dosalix wird unter Xvfb gestartet; ein Bildschirmfoto des Hauptfensters wird gespeichert."
out=$PWD/dosalix-hauptfenster.png
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi
if bash scripts/starte-virtuell.sh --foto "$out" ./build/app/dosalix; then
  echo "Bildschirmfoto gespeichert: $out"
else
  echo "Das Bildschirmfoto konnte nicht erstellt werden." >&2
  exit 1
fi
