#!/usr/bin/env bash
# Start-up of the Windows build under Wine: bench_start.exe (Dosalix's main
# window started as dosalix.exe starts it, ended after its first painted
# frame) against bench_minimal.exe (one window with one label), both
# cross-built alike against the same Qt for Windows, run alternately on Wine's
# own window system on a virtual X display, with a warm Wine server.
#
#   bash scripts/bench-start-wine.sh        # 9 runs of each program
#   bash scripts/bench-start-wine.sh 21     # more runs
#
# Wine's process start is part of every run and dominates both figures, as the
# loader does on Windows; the ratio is what Dosalix adds to it.
source "$(dirname "$0")/lib/fehler.sh"
cd "$(dirname "$0")/.."
root=$PWD
laeufe=${1:-9}
aus=$root/build-bench-windows

bash scripts/deps.sh windows >/dev/null
qt=$(bash scripts/windows-qt.sh)
mingw=x86_64-w64-mingw32
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Without the tests, the preset's switch for the window tests under Wine goes
# unused.
DOSALIX_WINQT=$qt cmake --preset windows -B "$aus" -DBUILD_TESTING=OFF -DDOSALIX_WERKZEUGE=ON \
  --no-warn-unused-cli "${launcher[@]}" >/dev/null
cmake --build "$aus" --parallel "${DOSALIX_JOBS:-$(nproc)}" --target bench_start bench_minimal >/dev/null

# Qt's and MinGW's DLLs are found through WINEPATH, the platform plugin beside
# Qt6Core.dll, as for the tests under Wine.
winpfad() { printf 'Z:%s' "$1" | tr / '\\'; }
export WINEPATH="$(winpfad "$qt/bin");$(winpfad "$(dirname "$($mingw-g++-posix -print-file-name=libstdc++-6.dll)")");$(winpfad "$(dirname "$($mingw-g++-posix -print-file-name=libwinpthread-1.dll)")")"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEPREFIX=$aus/wine
# No printer: the programs must not wait on a print server.
export CUPS_SERVER=/nonexistent/cups.sock

messen() {
  set -euo pipefail
  mkdir -p "$WINEPREFIX"
  wineserver -p
  trap 'timeout 30 wineserver -k 2>/dev/null || true' EXIT
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 300 wineboot --init >/dev/null 2>&1
    # Wine's fonts in the prefix, as a user's Wine has them.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  fi
  timeout 120 wine cmd /c exit >/dev/null 2>&1
  local programm anfang ende i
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
}
# Qt's project setup puts a Windows build's programs together in the build
# folder, beside their DLLs' search place.
programmdatei() { printf '%s/%s.exe' "$aus" "$1"; }
export -f messen programmdatei
export aus laeufe
protokoll=$(mktemp)
trap 'rm -f "$protokoll"' EXIT
bash scripts/mit-xvfb.sh bash -c messen >"$protokoll"

median() { sort -n | awk '{ w[NR] = $1 } END { print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'; }
spanne() { sort -n | awk 'NR == 1 { a = $1 } { b = $1 } END { printf "%.0f–%.0f", a, b }'; }
wert() { awk -v p="$1" '$1 == p { print $2 }' "$protokoll" | "$2"; }
zd=$(wert bench_start median)
zm=$(wert bench_minimal median)
echo "Unter Wine (Windows-Build, Wines Fenstersystem), Start bis zum ersten Bild, Median aus $laeufe Läufen:"
printf '  %-24s %10s   %s\n' "" "Zeit [ms]" "Spanne"
printf '  %-24s %10.0f   %s\n' "Dosalix" "$zd" "$(wert bench_start spanne)"
printf '  %-24s %10.0f   %s\n' "minimal" "$zm" "$(wert bench_minimal spanne)"
awk -v zd="$zd" -v zm="$zm" 'BEGIN { printf "  %-24s %10.2f\n", "Dosalix / minimal", zd / zm }'
