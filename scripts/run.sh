#!/usr/bin/env bash
# Sets up, builds and starts Dosalix. Without a display it starts Dosalix under
# a virtual X server, saves a screenshot of the main window and exits.
#
# It builds only the program (and, without a display, the screenshot tool), not
# the tests, benchmarks and other tools: `bash scripts/build.sh` builds those.
source "$(dirname "$0")/lib/fehler.sh"
cd "$(dirname "$0")/.."
schritt() { echo "==> $*"; }

schritt "1/3 Pakete (scripts/deps.sh programm)"
bash scripts/deps.sh programm

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  ziele=(dosalix)
else
  ziele=(dosalix fensterfoto)
fi
schritt "2/3 Konfigurieren und bauen (in build/)"
bash scripts/build.sh build -- "${ziele[@]}"

# Dosalix is made for the German regional settings; use them when none are set.
# Only for the processes started from here on: this shell started before
# deps.sh may have made the locale, and the C library does not look for a
# locale archive again once it found none, so switching this shell's locale
# would fail with a warning.
sprache=(env)
case "${LC_ALL:-${LC_NUMERIC:-${LANG:-C}}}" in
  C|C.*|POSIX|"") sprache=(env -u LC_ALL -u LC_NUMERIC LANG=de_DE.UTF-8) ;;
esac

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  schritt "3/3 Starten: build/app/dosalix"
  exec "${sprache[@]}" ./build/app/dosalix
fi

schritt "3/3 Starten unter Xvfb"
echo "Kein Bildschirm gefunden (weder DISPLAY noch WAYLAND_DISPLAY gesetzt)."
echo "Dosalix wird unter Xvfb gestartet; ein Bildschirmfoto des Hauptfensters wird gespeichert."
out=$PWD/dosalix-hauptfenster.png
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi
. build/namen.sh
if "${sprache[@]}" bash scripts/starte-virtuell.sh --foto "$out" ./build/app/dosalix "$dosalix_titel"; then
  echo "Bildschirmfoto gespeichert: $out"
else
  echo "Das Bildschirmfoto konnte nicht erstellt werden." >&2
  exit 1
fi
