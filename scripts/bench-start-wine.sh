#!/usr/bin/env bash
# Start-up of the Windows build under Wine: bench_start.exe (Dosalix's main
# window started as dosalix.exe starts it, ended after its first painted
# frame) against bench_minimal.exe (one window with one label), both
# cross-built alike against the same Qt for Windows, run alternately on Wine's
# own window system on a virtual X display, in a prefix as a user's Wine has
# it (scripts/lib/wine.sh), with a warm Wine server.
#
#   bash scripts/bench-start-wine.sh        # 9 runs of each program
#   bash scripts/bench-start-wine.sh 21     # more runs
#
# Wine's process start is part of every run and dominates both figures, as the
# loader does on Windows; the ratio is what Dosalix adds to it.
source "$(dirname "$0")/lib/fehler.sh"
source "$(dirname "$0")/lib/wine.sh"
source "$(dirname "$0")/lib/messung.sh"
cd "$(dirname "$0")/.."
root=$PWD
laeufe=${1:-9}
aus=$root/build-bench-windows
# Qt's project setup puts a Windows build's programs together in the build
# folder, beside their DLLs' search place.
programmdatei() { printf '%s/%s.exe' "$aus" "$1"; }

# The measuring itself, on a display of its own: one line "<program>
# <milliseconds>" a run.
if [ -n "${DOSALIX_BENCH_ANZEIGE:-}" ]; then
  trap wine_beenden EXIT
  # No printer: the programs must not wait on a print server.
  wine_einrichten "$aus/wine" --ohne-drucker
  # One unmeasured run each warms the file cache and Wine's DLL loading.
  for programm in bench_start bench_minimal; do
    timeout 120 wine "$(programmdatei $programm)" >/dev/null 2>&1
  done
  for ((i = 1; i <= laeufe; ++i)); do
    # Alternate the order, so no program always follows the same one.
    if ((i % 2)); then reihe=(bench_start bench_minimal); else reihe=(bench_minimal bench_start); fi
    for programm in "${reihe[@]}"; do
      anfang=$EPOCHREALTIME
      timeout 120 wine "$(programmdatei $programm)" >/dev/null 2>&1
      ende=$EPOCHREALTIME
      awk -v p="$programm" -v a="$anfang" -v e="$ende" 'BEGIN { printf "%s %.1f\n", p, (e - a) * 1000 }'
    done
  done
  exit 0
fi

qt=$(windows_benchmarks_bauen "$aus" bench_start bench_minimal)

# Qt's and MinGW's DLLs are found through WINEPATH, the platform plugin beside
# Qt6Core.dll, as for the tests under Wine.
wine_pfad "$qt"
protokoll=$(mktemp)
trap 'rm -f "$protokoll"' EXIT
DOSALIX_BENCH_ANZEIGE=1 bash scripts/mit-xvfb.sh bash "$root/scripts/bench-start-wine.sh" "$laeufe" >"$protokoll"

wert() { awk -v p="$1" '$1 == p { print $2 }' "$protokoll" | "$2"; }
zd=$(wert bench_start median)
zm=$(wert bench_minimal median)
echo "Unter Wine (Windows-Build, Wines Fenstersystem), Start bis zum ersten Bild, Median aus $laeufe Läufen:"
printf '  %-24s %10s   %s\n' "" "Zeit [ms]" "Spanne"
printf '  %-24s %10.0f   %s\n' "Dosalix" "$zd" "$(wert bench_start spanne)"
printf '  %-24s %10.0f   %s\n' "minimal" "$zm" "$(wert bench_minimal spanne)"
awk -v zd="$zd" -v zm="$zm" 'BEGIN { printf "  %-24s %10.2f\n", "Dosalix / minimal", zd / zm }'
