#!/usr/bin/env bash
# The maker is written once, in CMakeLists.txt: no file in data/, windows/,
# cmake/ or scripts/ spells out its name, short name, contact or web host;
# they take them from the build (@DOSALIX_HERSTELLER@, namen.sh, ...).
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
cd "$(dirname "$0")/../.."
wert() { sed -n "s/^set($1 \"\\{0,1\\}\\([^\"]*\\)\"\\{0,1\\})\$/\\1/p" CMakeLists.txt; }
namen=("$(wert DOSALIX_HERSTELLER)" "$(wert DOSALIX_HERSTELLER_KURZ)" "$(wert DOSALIX_WEBHOST)")
kontakt=$(wert DOSALIX_KONTAKT)
# The contact's name and its mail address each on their own.
namen+=("${kontakt%% <*}" "$(sed -n 's/.*<\(.*\)>.*/\1/p' <<<"$kontakt")")
status=0
for name in "${namen[@]}"; do
  [ -n "$name" ] || { echo "Herstellerangabe fehlt in CMakeLists.txt" >&2; exit 1; }
  funde=$(grep -rnIiF -e "$name" data windows cmake scripts || true)
  if [ -n "$funde" ]; then
    echo "»$name« steht ausgeschrieben in:" >&2
    echo "$funde" >&2
    status=1
  fi
done
exit $status
