# shellcheck shell=bash
# Figures of the benchmarks, sourced by scripts/bench-start*.sh: each reads
# one number a line.

# The median (of an even count, the mean of the middle two); nothing when
# there are no numbers.
median() { sort -n | awk '{ w[NR] = $1 } END { if (NR) print (NR % 2) ? w[(NR + 1) / 2] : (w[NR / 2] + w[NR / 2 + 1]) / 2 }'; }
# The smallest and the largest, rounded: "1031–1080".
spanne() { sort -n | awk 'NR == 1 { a = $1 } { b = $1 } END { printf "%.0f–%.0f", a, b }'; }
