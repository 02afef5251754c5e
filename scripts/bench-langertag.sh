#!/usr/bin/env bash
# A long day: does the program's memory grow as the day goes on? Rounds of
# calculate, evaluation panel, "Info Korvex" and "Impressum" opened and
# closed, reset (bench_langertag, the main window started as main starts it
# and driven by its buttons' clicks with the event loop running), after a
# warm-up; on Linux (offscreen) and the Windows build under Wine (Wine's own
# window system on a virtual X display, the prefix of scripts/lib/wine.sh).
# Beside it the controls: the same rounds without the information windows; a
# Qt program with none of Dosalix's code that opens and closes a small window
# twice a round the same way (bench_langertag_minimal), also with a palette of
# its own for each window (Linux) and with a window icon made for each window
# (Wine); under Wine a program of the window system's own, without Qt, that
# gives each window icons of its own (bench_langertag_win32 --symbol).
#
#   bash scripts/bench-langertag.sh              # about 15 minutes
#   bash scripts/bench-langertag.sh 600 1000     # the full day under Wine too (30 min)
#
# Linux runs 600 warm-up rounds and 1000 more (less than a minute); under Wine a
# round takes about half a second, and it runs 300 and 500 unless told
# otherwise. Rounds given apply to both.
# Prints, per program, the working set (Linux: resident set) after the
# warm-up and at the end, the growth per 1000 rounds over the measured rounds
# and over their last third (still rising at the end, or flat), and the same
# for the private memory (Linux: RssAnon; Windows: private bytes).
# DOSALIX_BENCH_OHNE_WINE=1 leaves Wine out.
source "$(dirname "$0")/lib/fehler.sh"
source "$(dirname "$0")/lib/wine.sh"
source "$(dirname "$0")/lib/messung.sh"
cd "$(dirname "$0")/.."
root=$PWD
if [ $# -ge 2 ]; then
  linux_runden=("$1" "$2")
  wine_runden=("$1" "$2")
else
  linux_runden=(600 1000)
  wine_runden=(300 500)
fi
linux=$root/build-bench/bench
windows=$root/build-bench-windows

# The runs under Wine, on a display of their own: each program's report,
# every line prefixed with its name.
if [ -n "${DOSALIX_BENCH_ANZEIGE:-}" ]; then
  trap wine_beenden EXIT
  # No printer: no program waits on a print server.
  wine_einrichten "$windows/wine" --ohne-drucker
  shift 2
  for lauf in "$@"; do
    read -r name programm optionen <<<"${lauf//:/ }"
    echo "$name runden ${wine_runden[*]}"
    # shellcheck disable=SC2086 # the options are words
    timeout 3600 wine "$windows/$programm.exe" "${wine_runden[@]}" $optionen 2>/dev/null |
      sed -u "s/\r\$//; s/^/$name /"
  done
  exit 0
fi

bash scripts/build.sh build-bench -DBUILD_TESTING=OFF -DDOSALIX_WERKZEUGE=ON -- \
  bench_langertag bench_langertag_minimal >/dev/null
protokoll=$(mktemp)
trap 'rm -f "$protokoll"' EXIT

# name:program[:option] a run.
linux_laeufe=(dosalix:bench_langertag dosalix_ohne_info:bench_langertag:--ohne-info
  minimal:bench_langertag_minimal minimal_palette:bench_langertag_minimal:--palette)
wine_laeufe=(wine_dosalix:bench_langertag wine_minimal:bench_langertag_minimal
  wine_minimal_symbol:bench_langertag_minimal:--symbol wine_win32:bench_langertag_win32:--symbol)

for lauf in "${linux_laeufe[@]}"; do
  read -r name programm optionen <<<"${lauf//:/ }"
  echo "$name runden ${linux_runden[*]}" >>"$protokoll"
  # shellcheck disable=SC2086 # the options are words
  QT_QPA_PLATFORM=offscreen "$linux/$programm" "${linux_runden[@]}" $optionen 2>/dev/null |
    sed "s/^/$name /" >>"$protokoll"
done

if [ -z "${DOSALIX_BENCH_OHNE_WINE:-}" ]; then
  qt=$(windows_benchmarks_bauen "$windows" bench_langertag bench_langertag_minimal bench_langertag_win32)
  wine_pfad "$qt"
  DOSALIX_BENCH_ANZEIGE=1 bash scripts/mit-xvfb.sh bash "$root/scripts/bench-langertag.sh" \
    "${wine_runden[@]}" "${wine_laeufe[@]}" >>"$protokoll"
fi

echo "Ein langer Tag: Arbeitsspeicher (Linux: VmRSS; Windows: Working Set) nach dem Aufwärmen und am Ende,"
echo "Zuwachs je 1000 Runden über alle gemessenen Runden und über ihr letztes Drittel; dasselbe für den"
echo "privaten Speicher (Linux: RssAnon; Windows: private Bytes). MiB."
printf '  %-36s %9s %8s %8s %8s %8s %8s %8s %s\n' "" "Runden" "Anfang" "Ende" "Zuwachs" "Drittel" \
  "privat" "Drittel" "Fenster"
awk '
  $2 == "runden" { runden[$1] = $3 "+" $4 }
  $2 == "punkt" { p = $1; r = $3; a[p, r] = $4; v[p, r] = $5; if (!(p in letzt)) reihe[++z] = p; letzt[p] = r }
  $2 == "fenster" { f[$1] = $3 "/" $4 }
  $2 == "fehler" && $3 != 0 { fehler[$1] = $3 }
  END {
    text["dosalix"] = "Linux: Dosalix"
    text["dosalix_ohne_info"] = "Linux: Dosalix ohne Infofenster"
    text["minimal"] = "Linux: Qt minimal"
    text["minimal_palette"] = "Linux: Qt minimal, eigene Palette"
    text["wine_dosalix"] = "Wine: Dosalix"
    text["wine_minimal"] = "Wine: Qt minimal"
    text["wine_minimal_symbol"] = "Wine: Qt minimal, eigenes Symbol"
    text["wine_win32"] = "Wine: Win32 ohne Qt, eigene Symbole"
    for (i = 1; i <= z; ++i) {
      p = reihe[i]; e = letzt[p]
      # The point two thirds into the measured rounds, to the hundred.
      for (r = int(e * 2 / 3 / 100) * 100; !((p, r) in a); r -= 100) {}
      printf "  %-36s %9s %8.1f %8.1f %+8.2f %+8.2f %+8.2f %+8.2f %s%s\n", text[p], runden[p],
        a[p, 0] / 1024, a[p, e] / 1024, (a[p, e] - a[p, 0]) / 1024 * 1000 / e,
        (a[p, e] - a[p, r]) / 1024 * 1000 / (e - r),
        (v[p, e] - v[p, 0]) / 1024 * 1000 / e, (v[p, e] - v[p, r]) / 1024 * 1000 / (e - r), f[p],
        (p in fehler) ? "  FEHLER: " fehler[p] " Wartezeiten abgelaufen" : ""
    }
  }' "$protokoll"
echo "  Verlauf (Arbeitsspeicher in MiB nach dem Aufwärmen und alle 100 Runden):"
awk '$2 == "punkt" { if ($1 != p) { if (p != "") print zeile; p = $1; zeile = sprintf("    %-20s", p) } zeile = zeile sprintf(" %.1f", $4 / 1024) }
  END { print zeile }' "$protokoll"
