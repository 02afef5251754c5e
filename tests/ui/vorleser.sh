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
  exec dbus-run-session -- bash "$hier/../../scripts/mit-xvfb.sh" bash "$0" "$programm" "$titel"
fi

/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
trap 'kill "$bus" 2>/dev/null || true' EXIT
# A German workshop PC: decimal comma.
export LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
timeout 120 /usr/bin/python3 "${VORLESER_SKRIPT:-$hier/vorleser.py}" "$programm" "$titel"
