#!/usr/bin/env bash
# Runs a program with the system's Tahoma hidden: in a mount namespace of its
# own an empty folder lies over Debian's wine fonts. Needs root (CI runs as
# root); elsewhere the test says so and fails.
set -euo pipefail
leer=$(mktemp -d)
trap 'rmdir "$leer"' EXIT
unshare -m bash -c 'mount --bind "$1" /usr/share/wine/fonts && shift && "$@"' verbergen "$leer" "$@"
