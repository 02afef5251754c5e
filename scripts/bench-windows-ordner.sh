#!/usr/bin/env bash
# The shipped Windows program under Wine, folder against folder (say, before
# and after a new Qt for Windows): from the start of dosalix.exe to its main
# window's first painted frame (the program says "gemalt" on standard output
# with DOSALIX_MELDE_GEMALT set), and its working set a second after that (the
# resident memory of its Wine process). The folders' programs run alternately,
# after one unmeasured run each, in one prefix as a user's Wine has it
# (scripts/lib/wine.sh), without printers, on a virtual X display.
#
#   bash scripts/bench-windows-ordner.sh ORDNER [ORDNER...] [--laeufe N]
#
# ORDNER is a program folder (build-windows/Dosalix, an unpacked zip). Prints
# the median, minimum and maximum of each folder.
source "$(dirname "$0")/lib/fehler.sh"
source "$(dirname "$0")/lib/wine.sh"
hier=$(cd "$(dirname "$0")" && pwd)
laeufe=9
ordner=()
while [ $# -gt 0 ]; do
  case $1 in
    --laeufe) laeufe=$2; shift ;;
    *) ordner+=("$(realpath "$1")") ;;
  esac
  shift
done
[ ${#ordner[@]} -gt 0 ] || { echo "Aufruf: bench-windows-ordner.sh ORDNER [ORDNER...] [--laeufe N]" >&2; exit 2; }

if [ -z "${DOSALIX_BENCH_ANZEIGE:-}" ]; then
  exec env DOSALIX_BENCH_ANZEIGE=1 bash "$hier/mit-xvfb.sh" bash "$0" "${ordner[@]}" --laeufe "$laeufe"
fi
unset QT_QPA_PLATFORM
praefix=$(mktemp -d)
trap 'wine_beenden; rm -rf "$praefix"' EXIT
wine_einrichten "$praefix/wine" --ohne-drucker

# One run: "<milliseconds to the first frame> <working set in KiB>".
lauf() {
  local programm=$1/dosalix.exe anfang ms pid kib=0 zeile
  anfang=$EPOCHREALTIME
  coproc DOSALIX { DOSALIX_MELDE_GEMALT=1 exec wine "$programm" 2>/dev/null; }
  read -r -t 120 zeile <&"${DOSALIX[0]}" || { echo "bench-windows-ordner: $programm malt nicht" >&2; exit 1; }
  ms=$(awk -v a="$anfang" -v e="$EPOCHREALTIME" 'BEGIN { printf "%.0f", (e - a) * 1000 }')
  sleep 1
  for pid in $(grep -lx 'dosalix.exe' /proc/[0-9]*/comm 2>/dev/null | cut -d/ -f3); do
    kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
    kill "$pid" 2>/dev/null || true
  done
  wait "$DOSALIX_PID" 2>/dev/null || true
  echo "$ms $kib"
}

declare -A zeiten speicher
for o in "${ordner[@]}"; do lauf "$o" >/dev/null; done
for ((i = 1; i <= laeufe; ++i)); do
  # Alternating order: no folder always runs after the same one.
  reihe=("${ordner[@]}")
  ((i % 2)) || mapfile -t reihe < <(printf '%s\n' "${ordner[@]}" | tac)
  for o in "${reihe[@]}"; do
    read -r ms kib < <(lauf "$o")
    zeiten[$o]+="$ms "
    speicher[$o]+="$kib "
  done
done
statistik() { tr ' ' '\n' | grep . | sort -n | awk '{ w[NR] = $1 } END { printf "%s (%s–%s)", w[int((NR + 1) / 2)], w[1], w[NR] }'; }
for o in "${ordner[@]}"; do
  printf '%s\n  bis zum ersten Bild: %s ms\n  Arbeitsspeicher: %s KiB\n' "$o" \
    "$(statistik <<<"${zeiten[$o]}")" "$(statistik <<<"${speicher[$o]}")"
done
