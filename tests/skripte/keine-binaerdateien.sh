#!/usr/bin/env bash
# No built file is tracked: no ELF or PE file (program, library, object) in
# the repository. Skipped (77) outside a Git checkout, e.g. in a source archive.
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
cd "$(dirname "$0")/../.."
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "kein Git-Arbeitsbaum"; exit 77; }
arten=$(git ls-files -z | xargs -0 -r file -N -F $'\t' --)
funde=$(awk -F '\t' '$2 ~ /^ *(ELF|PE32|MS-DOS executable)/ { print $1 }' <<<"$arten")
if [ -n "$funde" ]; then
  echo "Gebaute Dateien im Repository:" >&2
  echo "$funde" >&2
  exit 1
fi
