#!/usr/bin/env bash
# Runs one cross-built Qt test program under Wine on Qt's real windows platform,
# on a desktop as a Windows user has it (scripts/lib/wine.sh): an X display of
# its own with a window manager (Xvfb and openbox: frames, focus, activation),
# Wine's fonts in the prefix, German regional settings, the display scaling in
# dots per inch (96 = 100 %, 144 = 150 %), and Windows' spooler with the
# printers of the CUPS server in CUPS_SERVER (the tests' own, cups-privat.sh).
# Every scaling has its own prefix, made on first use; tests of one prefix run
# one after the other (CTest's RESOURCE_LOCK).
#
#   wine-fenster.sh EMULATOR PREFIX DPI PROGRAM [ARG...]
#
# EMULATOR is the build's wine-test.sh (the DLL search path, QT_* variables
# handed on). DOSALIX_PDF_AUSGABE (from CTest) tells a printing test where
# cups-pdf writes its files, as a Windows path.
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
source "$(dirname "$0")/../../scripts/lib/wine.sh"
hier=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DOSALIX_WINE_FENSTER_ANZEIGE:-}" ]; then
  # At 200 % the main window is 626 x 1158 pixels with its frame around it.
  exec env DOSALIX_WINE_FENSTER_ANZEIGE=1 bash "$hier/../../scripts/mit-xvfb.sh" \
    -s "-screen 0 2400x1800x24" bash "$0" "$@"
fi
emulator=$1
prefix=$2
dpi=$3
shift 3
# Qt's default platform on Windows. The tests check that they run on it.
unset QT_QPA_PLATFORM WINEQT_QPA_PLATFORM
export DOSALIX_PLATTFORM=windows

poppler=
auftraege=$(mktemp -d)
aufraeumen() {
  # Wine's desktop process belongs to this display: end the prefix's server
  # with it, so that the next test starts Wine on its own display.
  wine_beenden
  [ -z "$poppler" ] || kill "$poppler" 2>/dev/null || true
  rm -rf "$auftraege"
}
trap aufraeumen EXIT
wine_einrichten "$prefix" --dpi "$dpi"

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
