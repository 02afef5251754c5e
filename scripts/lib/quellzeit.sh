# shellcheck shell=bash
# Sourced by the build scripts: the time every dated thing of a build carries
# (rcc's resource times, the .deb's members, the Windows packages' entries,
# the SBOMs) is the commit's, so that the same commit builds the same bytes:
#
#   source "$(dirname "$0")/lib/quellzeit.sh"         (from scripts/)
#
# A SOURCE_DATE_EPOCH already set is kept (a build from a source archive sets
# it itself). Outside a git clone nothing is set.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$(dirname "${BASH_SOURCE[0]}")" log -1 --format=%ct 2>/dev/null || true)
  if [ -n "$SOURCE_DATE_EPOCH" ]; then
    export SOURCE_DATE_EPOCH
  else
    unset SOURCE_DATE_EPOCH
  fi
fi
