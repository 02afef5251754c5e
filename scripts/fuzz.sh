#!/usr/bin/env bash
# Fuzzes the number text functions (IstZahl, ZahlAusText, TextAusZahl, Runden)
# with clang's libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer,
# starting from the committed seed corpus in fuzz/corpus/, for a bounded time.
# Fails on any finding; the input that found it is kept in build-fuzz/funde/.
#
#   bash scripts/fuzz.sh            # 60 seconds
#   bash scripts/fuzz.sh 600        # longer
#   build-fuzz/fuzz_zahlentext build-fuzz/funde/crash-...   # replay a finding
#
# The calculation core is plain C++ without Qt, so the fuzz build (CMake
# preset "fuzz") is that core and the target alone, compiled by clang++.
source "$(dirname "$0")/lib/fehler.sh"
cd "$(dirname "$0")/.."
sekunden=${1:-60}
aus=build-fuzz

command -v clang++ >/dev/null || {
  echo "fuzz: clang++ fehlt; bitte zuerst scripts/deps.sh tests ausführen" >&2
  exit 1
}

mkdir -p "$aus/korpus" "$aus/funde"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset fuzz -B "$aus" "${launcher[@]}" >/dev/null
cmake --build "$aus" -j"$(nproc)" --target fuzz_zahlentext >/dev/null

# New inputs go to the first directory (outside the repository); the seeds
# are only read.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if ! "$aus/fuzz_zahlentext" -max_total_time="$sekunden" -max_len=256 -timeout=10 \
  -artifact_prefix="$aus/funde/" -print_final_stats=1 \
  "$aus/korpus" fuzz/corpus >"$aus/protokoll.txt" 2>&1; then
  tail -n 40 "$aus/protokoll.txt" >&2
  echo "fuzz: Befund, siehe $aus/funde/ und $aus/protokoll.txt" >&2
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$aus/protokoll.txt" |
  sed 's/^/fuzz: /'
