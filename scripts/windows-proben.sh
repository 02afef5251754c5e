#!/usr/bin/env bash
# Builds the two Windows probes in tools/ with MinGW-w64 and runs them under
# Wine, in a prefix of their own with Wine's fonts installed as a user's Wine
# has them, on a virtual X display. They print the figures of README.md's
# "Bold under Wine" and "Letter spacing under Wine":
#
#   fett-versuch    the ink of a bold caption against regular, drawn by GDI and
#                   by DirectWrite, for "Tahoma" and for the built-in face
#                   under its own family name, loaded privately
#   dwrite-versatz  where DirectWrite puts the ink of one glyph of Wine's Tahoma
#                   drawn a quarter pixel further each time
#
#   windows-proben.sh [FOLDER]        (default: build-proben)
source "$(dirname "$0")/lib/fehler.sh"
cd "$(dirname "$0")/.."
aus=$(realpath -m "${1:-build-proben}")

if [ -z "${DOSALIX_PROBEN_ANZEIGE:-}" ]; then
  bash scripts/deps.sh windows >/dev/null
  mkdir -p "$aus"
  echo "Bauen: fett-versuch.exe, dwrite-versatz.exe in $aus"
  x86_64-w64-mingw32-g++-posix -O1 -static tools/fett-versuch.cpp -o "$aus/fett-versuch.exe" \
    -ldwrite -lgdi32
  x86_64-w64-mingw32-g++-posix -O1 -static tools/dwrite-versatz.cpp \
    -o "$aus/dwrite-versatz.exe" -ldwrite
  # The built-in face as the program loads it: Wine's Tahoma under the family
  # name "Dosalix Tahoma", written by the build's own step.
  /usr/bin/python3 tools/familienname.py /usr/share/wine/fonts/tahoma.ttf "Dosalix Tahoma" \
    "$aus/dosalix-tahoma.ttf"
  exec env DOSALIX_PROBEN_ANZEIGE=1 bash scripts/mit-xvfb.sh bash "$0" "$aus"
fi

source scripts/lib/wine.sh
trap wine_beenden EXIT
wine_einrichten "$aus/wine" --ohne-drucker
winpfad() { printf 'Z:%s' "$1" | tr / '\\'; }

echo "== Fett unter Wine (fett-versuch): Tinte fett gegen normal, GDI und DirectWrite"
timeout 120 wine "$aus/fett-versuch.exe" "$(winpfad "$aus/dosalix-tahoma.ttf")"
echo "== Versatz unter Wine (dwrite-versatz): Mitte der Tinte bei 0, 0.25, 0.5, 0.75 Pixel"
timeout 120 wine "$aus/dwrite-versatz.exe"
