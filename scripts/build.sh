#!/usr/bin/env bash
# Configures and builds Dosalix in build/ (or the folder given first).
#
#   build.sh [FOLDER] [CMAKE-OPTION...] [-- TARGET...]
#
# Without targets it builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
optionen=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  optionen+=("$1")
  shift
done
ziele=()
if [ $# -gt 0 ]; then
  shift
  ziele=(--target "$@")
fi
echo "Konfigurieren: $dir"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${optionen[@]}" >/dev/null
if [ ${#ziele[@]} -gt 0 ]; then
  echo "Bauen: ${ziele[*]:1} in $dir"
else
  echo "Bauen: alles in $dir"
fi
cmake --build "$dir" -j"$(nproc)" "${ziele[@]}"
