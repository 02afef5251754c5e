# shellcheck shell=bash
# Figures of the benchmarks, sourced by scripts/bench-*.sh: each reads
# one number a line; and the Windows build of the benchmarks.

# The median (of an even count, the mean of the middle two); nothing when
# there are no numbers.
median() { sort -n | awk '{ w[NR] = $1 } END { if (NR) print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'; }
# The smallest and the largest, rounded: "1031–1080".
spanne() { sort -n | awk 'NR == 1 { a = $1 } { b = $1 } END { printf "%.0f–%.0f", a, b }'; }

# Builds the targets of bench/ given after FOLDER for Windows into FOLDER,
# against the Windows Qt (scripts/windows-qt.sh), and prints that Qt's folder.
# Run from the repository's top folder.
windows_benchmarks_bauen() {
  local ordner=$1 qt launcher=()
  shift
  bash scripts/deps.sh windows >/dev/null
  qt=$(bash scripts/windows-qt.sh)
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Without the tests, the preset's switch for the window tests under Wine
  # goes unused.
  DOSALIX_WINQT=$qt cmake --preset windows -B "$ordner" -DBUILD_TESTING=OFF -DDOSALIX_WERKZEUGE=ON \
    --no-warn-unused-cli "${launcher[@]}" >/dev/null
  cmake --build "$ordner" --parallel "${DOSALIX_JOBS:-$(nproc)}" --target "$@" >/dev/null
  printf '%s\n' "$qt"
}
