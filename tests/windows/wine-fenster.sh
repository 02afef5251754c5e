#!/usr/bin/env bash
# Runs one cross-built Qt test program under Wine on Qt's real windows platform,
# on a desktop as a Windows user has it: an X display of its own with a window
# manager (Xvfb and openbox: frames, focus, activation), Wine's fonts in the
# prefix, the display scaling in dots per inch (96 = 100 %, 144 = 150 %), and
# Windows' spooler with the machine's CUPS printers. Every scaling has its own
# prefix, made on first use; tests of one prefix run one after the other
# (CTest's RESOURCE_LOCK).
#
#   wine-fenster.sh EMULATOR PREFIX DPI PROGRAM [ARG...]
#
# EMULATOR is the build's wine-test.sh (the DLL search path, QT_* variables
# handed on). DOSALIX_PDF_AUSGABE tells a printing test where cups-pdf writes
# this user's files, as a Windows path.
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
hier=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DOSALIX_WINE_FENSTER_ANZEIGE:-}" ]; then
  # At 200 % the main window is 626 x 1158 pixels with its frame around it.
  exec env DOSALIX_WINE_FENSTER_ANZEIGE=1 bash "$hier/../../scripts/mit-xvfb.sh" \
    -s "-screen 0 2400x1800x24" bash "$0" "$@"
fi
emulator=$1
export WINEPREFIX=$2
dpi=$3
shift 3
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Qt's default platform on Windows, and the printers of the machine. The
# tests check that they run on it.
unset QT_QPA_PLATFORM WINEQT_QPA_PLATFORM CUPS_SERVER
export DOSALIX_PLATTFORM=windows

openbox=
poppler=
auftraege=$(mktemp -d)
aufraeumen() {
  # Wine's desktop process belongs to this display: end the prefix's server
  # with it, so that the next test starts Wine on its own display.
  timeout 30 wineserver -k 2>/dev/null || true
  [ -z "$openbox" ] || kill "$openbox" 2>/dev/null || true
  [ -z "$poppler" ] || kill "$poppler" 2>/dev/null || true
  rm -rf "$auftraege"
}
trap aufraeumen EXIT

# Wine's server and its helper processes start here, with no output pipe of
# CTest to hold open (see scripts/windows-test.sh).
timeout 30 wineserver -k 2>/dev/null || true
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1
if [ ! -f "$WINEPREFIX/.dosalix-$dpi" ]; then
  timeout 300 wineboot --init >/dev/null 2>&1
  # Wine's own fonts, as a user's Wine has them.
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1
  touch "$WINEPREFIX/.dosalix-$dpi"
fi

openbox --sm-disable >/dev/null 2>&1 &
openbox=$!
# openbox manages the screen once it has announced itself on the root window.
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "wine-fenster.sh: openbox läuft nicht" >&2; exit 1; }
timeout 120 wine cmd /c exit >/dev/null 2>&1

# cups-pdf's folder for this user ("Out" in its configuration).
heim=$(getent passwd "$(id -un)" | cut -d: -f6)
ausgabe=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n1)
ausgabe=${ausgabe:-'${HOME}/PDF'}
ausgabe=${ausgabe//'${HOME}'/$heim}
ausgabe=${ausgabe//'${USER}'/$(id -un)}
export DOSALIX_PDF_AUSGABE="Z:$ausgabe"

# poppler's tools for the printing test: a Windows program under Wine cannot
# wait for a Unix program it starts, so it leaves its requests in a folder
# (the tool and its arguments, one to a line) and this runs them: standard
# output to .ausgabe, then the exit code to .fertig.
(
  while :; do
    for auftrag in "$auftraege"/*.auftrag; do
      [ -e "$auftrag" ] || continue
      stamm=${auftrag%.auftrag}
      mapfile -t teile <"$auftrag"
      rm -f "$auftrag"
      code=0
      case ${teile[0]:-} in
        pdftoppm | pdfimages)
          timeout 60 "/usr/bin/${teile[0]}" "${teile[@]:1}" >"$stamm.ausgabe" 2>/dev/null ||
            code=$?
          ;;
        *) code=127 ;;
      esac
      echo "$code" >"$stamm.fertig.neu"
      mv "$stamm.fertig.neu" "$stamm.fertig"
    done
    sleep 0.05
  done
) &
poppler=$!
export DOSALIX_POPPLER_AUFTRAEGE="Z:$auftraege"

status=0
bash "$emulator" "$@" || status=$?
exit "$status"
