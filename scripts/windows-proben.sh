#!/usr/bin/env bash
# Builds the Windows probes in tools/ with MinGW-w64 and runs them under
# Wine, in a prefix of their own with Wine's fonts installed as a user's Wine
# has them, on a virtual X display. They print the figures of README.md's
# "Bold under Wine", "Letter spacing under Wine", "The dots of "Ü" under
# Wine" and "A stopped printer under Wine":
#
#   fett-versuch    the ink of a bold caption against regular, drawn by GDI and
#                   by DirectWrite, for "Tahoma" and for the built-in face
#                   under its own family name, loaded privately
#   dwrite-versatz  where DirectWrite puts the ink of one glyph of Wine's Tahoma
#                   drawn a quarter pixel further each time
#   meldung-schrift the system's message font and where GDI draws "U" and "Ü"
#   qt-meldung      a plain QMessageBox (Qt for Windows) with the overflow
#                   warning, in the system's message font and in the built-in
#                   face as the program sets it up: ascent, ink, dots or not
#   drucker-zustand what Windows' spooler says of a CUPS printer that is
#                   stopped (cupsdisable), before and after a job; only when
#                   the machine's CUPS runs and this runs as root: it adds
#                   the stopped printer "Angehalten" for the probe and removes
#                   it again
#
#   windows-proben.sh [FOLDER]        (default: build-proben)
source "$(dirname "$0")/lib/fehler.sh"
cd "$(dirname "$0")/.."
aus=$(realpath -m "${1:-build-proben}")

if [ -z "${DOSALIX_PROBEN_ANZEIGE:-}" ]; then
  bash scripts/deps.sh windows >/dev/null
  mkdir -p "$aus"
  echo "Bauen: fett-versuch.exe, dwrite-versatz.exe, meldung-schrift.exe, drucker-zustand.exe," \
    "qt/qt-meldung.exe in $aus"
  x86_64-w64-mingw32-g++-posix -O1 -static tools/fett-versuch.cpp -o "$aus/fett-versuch.exe" \
    -ldwrite -lgdi32
  x86_64-w64-mingw32-g++-posix -O1 -static tools/dwrite-versatz.cpp \
    -o "$aus/dwrite-versatz.exe" -ldwrite
  x86_64-w64-mingw32-g++-posix -O1 -static tools/meldung-schrift.cpp \
    -o "$aus/meldung-schrift.exe" -lgdi32 -luser32
  x86_64-w64-mingw32-g++-posix -O1 -static tools/drucker-zustand.cpp \
    -o "$aus/drucker-zustand.exe" -lwinspool -lgdi32
  # The Qt probe against the Windows Qt, its platform and style plugins
  # beside it as in the program's folder; the DLLs come through WINEPATH.
  qt=$(bash scripts/windows-qt.sh)
  mkdir -p "$aus/qt/platforms" "$aus/qt/styles"
  x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -DUNICODE -D_UNICODE -I"$qt/include" \
    -I"$qt/include/QtCore" -I"$qt/include/QtGui" -I"$qt/include/QtWidgets" \
    -Wno-attributes tools/qt-meldung.cpp -o "$aus/qt/qt-meldung.exe" -L"$qt/lib" -lQt6Widgets \
    -lQt6Gui -lQt6Core
  cp "$qt/plugins/platforms/qwindows.dll" "$aus/qt/platforms/"
  cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$aus/qt/styles/"
  printf '[Paths]\nPrefix = .\nPlugins = .\n' >"$aus/qt/qt.conf"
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
echo "== Die Meldungsschrift des Systems unter GDI (meldung-schrift)"
timeout 120 wine "$aus/meldung-schrift.exe"
wine_pfad "$(bash scripts/windows-qt.sh)"
echo "== QMessageBox in der Meldungsschrift des Systems (qt-meldung)"
timeout 120 wine "$aus/qt/qt-meldung.exe" "$(winpfad "$aus/qt-meldung-system.png")"
echo "== QMessageBox in der eingebauten Schrift, 11 Pixel, wie das Programm (qt-meldung)"
timeout 120 wine "$aus/qt/qt-meldung.exe" "$(winpfad "$aus/qt-meldung-eingebaut.png")" \
  "$(winpfad "$aus/dosalix-tahoma.ttf")"
wine_beenden

# A stopped printer behind Windows' spooler, in a prefix of its own that has
# the machine's printers; the probe's printer is its default (PRINTER, which
# CUPS and so Wine take as the user's default printer).
# (in English: Wine's German settings would have CUPS answer in German)
cups() { env LANG=C LC_MESSAGES=C LC_ALL=C CUPS_SERVER=/run/cups/cups.sock "$@"; }
if [ "$(id -u)" -ne 0 ] || ! grep -q 'scheduler is running' <<<"$(cups lpstat -r 2>/dev/null)"; then
  echo "== drucker-zustand ausgelassen: CUPS läuft nicht (scripts/start-cups.sh) oder nicht als root"
  exit 0
fi
modell=$(cups lpinfo -m 2>/dev/null |
  awk 'tolower($0) ~ /cups-pdf_opt\.ppd/ && m == "" { m = $1 } END { print m }')
weg() {
  cups cancel -a Angehalten 2>/dev/null || true
  cups lpadmin -x Angehalten 2>/dev/null || true
}
trap 'wine_beenden; weg' EXIT
cups lpadmin -p Angehalten -E -v cups-pdf:/ -m "${modell:-raw}" 2>/dev/null
cups cupsdisable Angehalten
echo "== CUPS: $(cups lpstat -p Angehalten | tr '\n\t' '  ')"
export PRINTER=Angehalten
wine_einrichten "$aus/wine-drucker" --neu
echo "== Der Spooler unter Wine über den angehaltenen Drucker (drucker-zustand --auftrag)"
timeout 120 wine "$aus/drucker-zustand.exe" --auftrag
echo "== CUPS danach: $(cups lpstat -o Angehalten | tr '\n' ' ')"
