#!/usr/bin/env bash
# Configures and builds Dosalix in build/ (or the folder given first), with a
# configuration of CMakePresets.json: "release" unless --preset=NAME is among
# the options ("asan", "debug").
#
#   build.sh [FOLDER] [--preset=NAME] [CMAKE-OPTION...] [-- TARGET...]
#
# Without targets it builds everything.
source "$(dirname "$0")/lib/fehler.sh"
source "$(dirname "$0")/lib/quellzeit.sh"
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
preset=release
optionen=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  case $1 in
  --preset=*) preset=${1#--preset=} ;;
  *) optionen+=("$1") ;;
  esac
  shift
done
ziele=()
if [ $# -gt 0 ]; then
  shift
  ziele=(--target "$@")
fi
echo "Konfigurieren: $dir ($preset)"
cmake --preset "$preset" -B "$dir" "${optionen[@]}" >/dev/null
if [ ${#ziele[@]} -gt 0 ]; then
  echo "Bauen: ${ziele[*]:1} in $dir"
else
  echo "Bauen: alles in $dir"
fi
cmake --build "$dir" -j"$(nproc)" "${ziele[@]}"
