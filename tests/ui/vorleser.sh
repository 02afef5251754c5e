#!/usr/bin/env bash
# Runs vorleser.py the way a screen reader meets Dosalix on a desktop: a D-Bus
# session bus, the accessibility bus with its registry, an X server (Xvfb),
# and Qt's AT-SPI bridge switched on.
#
#   vorleser.sh PROGRAM TITLE        (TITLE: the main window's)
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
hier=$(cd "$(dirname "$0")" && pwd)
programm=$(realpath "$1")
titel=$2

if [ "${VORLESER_INNEN:-}" != 1 ]; then
  export VORLESER_INNEN=1
  # The accessibility bus and dconf keep their files in a cache folder of
  # this run, not in the user's ~/.cache.
  cache=$(mktemp -d)
  trap 'rm -rf "$cache"' EXIT
  status=0
  XDG_CACHE_HOME=$cache dbus-run-session -- bash "$hier/../../scripts/mit-xvfb.sh" \
    bash "$0" "$programm" "$titel" || status=$?
  exit $status
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
trap 'kill "$bus" 2>/dev/null || true' EXIT
# A German workshop PC: decimal comma.
export LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
timeout 120 /usr/bin/python3 "${VORLESER_SKRIPT:-$hier/vorleser.py}" "$programm" "$titel"
