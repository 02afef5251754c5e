# shellcheck shell=bash
# Sourced by the build scripts: the time every dated thing of a build carries
# (rcc's resource times, the .deb's members, the Windows packages' entries,
# the SBOMs) is the commit's, so that the same commit builds the same bytes:
#
#   source "$(dirname "$0")/lib/quellzeit.sh"         (from scripts/)
#
# A SOURCE_DATE_EPOCH already set is kept. Without git (a source archive, a
# machine that has none) it is the time of the top CMakeLists.txt, which
# git archive sets to the commit's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")" log -1 --format=%ct 2>/dev/null || true)
  [ -n "$SOURCE_DATE_EPOCH" ] ||
    SOURCE_DATE_EPOCH=$(stat -c %Y "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt")
  export SOURCE_DATE_EPOCH
fi
