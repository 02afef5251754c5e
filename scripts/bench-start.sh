#!/usr/bin/env bash
# Start-up of Dosalix against the least a Qt Widgets program can show, and the
# cost of one click of "&Berechnen".
#
#   bash scripts/bench-start.sh        # 15 runs of each program
#   bash scripts/bench-start.sh 40     # more runs
#
# bench_start starts Dosalix's main window exactly as main does and ends after
# its first painted frame; bench_minimal shows one window with one label and
# ends after its first frame; bench_minimal_druck is that same program with
# Qt's print support, which Dosalix links, loaded too. All are built alike in build-bench/
# (RelWithDebInfo, like scripts/build.sh) and run alternately on the offscreen
# platform, after one unmeasured run each to warm the file cache. Each round
# takes the time from starting a program (bash's clock just before) to its
# first frame (the program's clock there, --uhr), the wall time of the whole
# run up to the end of the process, and the peak memory (maximum resident set
# size) of a second run under GNU time, which would otherwise add its own start
# to the time. A third run with --phasen reports the milliseconds since main
# began at each phase; what is left of the time to the first frame is spent
# before main (starting the process, loading the shared libraries).
source "$(dirname "$0")/lib/fehler.sh"
source "$(dirname "$0")/lib/messung.sh"
cd "$(dirname "$0")/.."
laeufe=${1:-15}
aus=build-bench

[ -x /usr/bin/time ] || {
  echo "bench: /usr/bin/time fehlt (Paket time); bitte zuerst scripts/deps.sh tests ausführen" >&2
  exit 1
}

bash scripts/build.sh "$aus" -DBUILD_TESTING=OFF -DDOSALIX_WERKZEUGE=ON -- \
  bench_start bench_minimal bench_minimal_druck bench_berechnen >/dev/null

export QT_QPA_PLATFORM=offscreen
protokoll=$(mktemp)
messung=$(mktemp)
phasen=$(mktemp)
trap 'rm -f "$protokoll" "$messung" "$phasen"' EXIT

# One round of a program: "<milliseconds to the first frame> <kilobytes>
# <milliseconds of the whole run>". The program tells the wall-clock time of
# its first frame (--uhr); the start is taken just before it is started.
miss() {
  local anfang ende bild
  anfang=$EPOCHREALTIME
  bild=$("$aus/bench/$1" --uhr 2>/dev/null | awk '$1 == "uhr" { print $2 }')
  ende=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$messung" "$aus/bench/$1" >/dev/null 2>&1
  awk -v a="$anfang" -v e="$ende" -v b="$bild" -v k="$(tail -n 1 "$messung")" \
    'BEGIN { printf "%.2f %d %.2f\n", (b / 1e6 - a) * 1000, k, (e - a) * 1000 }'
}

programme=(bench_start bench_minimal bench_minimal_druck)
for programm in "${programme[@]}"; do miss "$programm" >/dev/null; done
for ((i = 1; i <= laeufe; ++i)); do
  # Alternate the order, so no program always follows the same one.
  if ((i % 2)); then
    reihe=(bench_start bench_minimal bench_minimal_druck)
  else
    reihe=(bench_minimal_druck bench_minimal bench_start)
  fi
  for programm in "${reihe[@]}"; do
    echo "$programm $(miss "$programm")" >>"$protokoll"
    "$aus/bench/$programm" --phasen 2>/dev/null | sed "s/^/$programm /" >>"$phasen"
  done
done

wert() { awk -v p="$1" -v s="$2" '$1 == p { print $s }' "$protokoll" | median; }
zeit_d=$(wert bench_start 2)
zeit_m=$(wert bench_minimal 2)
rss_d=$(wert bench_start 3)
rss_m=$(wert bench_minimal 3)
zeit_p=$(wert bench_minimal_druck 2)
rss_p=$(wert bench_minimal_druck 3)
lauf_d=$(wert bench_start 4)
lauf_m=$(wert bench_minimal 4)
lauf_p=$(wert bench_minimal_druck 4)

echo "Start bis zum ersten Bild, Median aus $laeufe Läufen je Programm (offscreen):"
awk -v zd="$zeit_d" -v zm="$zeit_m" -v rd="$rss_d" -v rm="$rss_m" \
  -v zp="$zeit_p" -v rp="$rss_p" -v ld="$lauf_d" -v lm="$lauf_m" -v lp="$lauf_p" 'BEGIN {
  printf "  %-24s %10s %16s %18s\n", "", "Zeit [ms]", "Spitze RSS [MB]", "ganzer Lauf [ms]"
  printf "  %-24s %10.1f %16.1f %18.1f\n", "Dosalix", zd, rd / 1024, ld
  printf "  %-24s %10.1f %16.1f %18.1f\n", "minimal", zm, rm / 1024, lm
  printf "  %-24s %10.1f %16.1f %18.1f\n", "minimal mit Drucken", zp, rp / 1024, lp
  printf "  %-24s %10.2f %16.2f %18.2f   (Ziel: höchstens 1,15 / 1,30)\n", "Dosalix / minimal", zd / zm, rd / rm, ld / lm
  printf "  %-24s %10.2f %16.2f %18.2f\n", "mit Drucken / minimal", zp / zm, rp / rm, lp / lm
}'
echo "  (Zeit: vom Start des Programms bis zu seinem ersten Bild; ganzer Lauf: bis"
echo "  das Programm beendet ist, mit dem Abbau der Fenster und dem Entladen)"

# One decimal, or a dash for a phase the program does not have.
zahl() { if [ -n "$1" ]; then printf '%.1f' "$1"; else printf -- '-'; fi; }
phase() { awk -v p="$1" -v f="$2" '$1 == p && $2 == f { print $3 }' "$phasen" | median; }
echo "Phasen, Millisekunden seit Beginn von main (Median):"
printf '  %-34s %9s %9s\n' "" Dosalix minimal
for f in anwendung eingerichtet fenster_gebaut gezeigt erstes_bild; do
  case $f in
  anwendung) text="QApplication erzeugt" ;;
  eingerichtet) text="eingerichtet (Schrift, Übersetzung)" ;;
  fenster_gebaut) text="Fenster gebaut" ;;
  gezeigt) text="gezeigt (Form_Load / show)" ;;
  erstes_bild) text="erstes Bild gemalt" ;;
  esac
  printf '  %-34s %9s %9s\n' "$text" "$(zahl "$(phase bench_start $f)")" \
    "$(zahl "$(phase bench_minimal $f)")"
done
awk -v zd="$zeit_d" -v zm="$zeit_m" -v bd="$(phase bench_start erstes_bild)" \
  -v bm="$(phase bench_minimal erstes_bild)" \
  'BEGIN { printf "  %-34s %9.1f %9.1f\n", "vor main (Start, Bibliotheken laden)", zd - bd, zm - bm }'
awk -v ld="$lauf_d" -v lm="$lauf_m" -v zd="$zeit_d" -v zm="$zeit_m" \
  'BEGIN { printf "  %-34s %9.1f %9.1f\n", "nach dem ersten Bild (Ende)", ld - zd, lm - zm }'

echo "Ein Klick auf \"&Berechnen\" (Median aus 5000 Klicks):"
"$aus/bench/bench_berechnen" 2>/dev/null | awk -F= '
  $1 == "berechnen_us" { k = $2 } $1 == "beschriftungen_us" { b = $2 }
  $1 == "verhaeltnis" { v = $2 } $1 == "ergebnis_richtig" { r = $2 }
  END {
    printf "  Klick: %.2f µs, nur die fünf Beschriftungen: %.2f µs, Verhältnis %.2f\n", k, b, v
    if (r != 1) { print "  FEHLER: falsches Ergebnis nach den Klicks"; exit 1 }
  }'

# The Windows build's start-up under Wine beside it, built alike against Qt for
# Windows (built once per machine by scripts/windows-qt.sh if not there yet).
# DOSALIX_BENCH_OHNE_WINE=1 leaves it out.
if [ -z "${DOSALIX_BENCH_OHNE_WINE:-}" ]; then
  bash scripts/bench-start-wine.sh
fi
