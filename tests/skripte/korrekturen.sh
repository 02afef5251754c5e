#!/usr/bin/env bash
# Which patches of Debian's qt6-base series the Windows Qt is built with
# (debian_korrekturen, scripts/lib/debian-quelle.sh): the fixes from Qt's
# developers, whatever Debian names them, and nothing of Debian's own.
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
source "$(dirname "$0")/../../scripts/lib/debian-quelle.sh"
status=0
pruefe() {
  local name=$1 reihe=$2 erwartet=$3 ergebnis
  ergebnis=$(debian_korrekturen <<<"$reihe" | paste -sd ' ')
  if [ "$ergebnis" != "$erwartet" ]; then
    printf 'FEHLER: %s\n  erwartet: %s\n  erhalten: %s\n' "$name" "$erwartet" "$ergebnis" >&2
    status=1
  fi
}

# Debian 13's series, shortened: the first section at the top of the file,
# fixes under headings with two versions, Debian's own sections in between.
pruefe "Debian 13" '# fixed in 6.8.4/6.9.2
upstream_QColorTransferGeneric_fix_BT2100PQEOTF.patch
upstream_cve-2025-5992_input_range_qcolortransformation.diff

# fixed in 6.8.4
upstream_cve-2025-3512_fix_heap_buffer_overflow.diff

# Needs to be fixed upstream.
Add-SH-detection.patch

# fixed in 6.10.0
upstream_qreadwritelock_data_race.patch

# Debian specific
remove_privacy_breaches.diff
cross.patch

# Support old ARM architectures
# - Support ARMv4 until clang < 17 is available in Debian
armv4.diff' \
  "upstream_QColorTransferGeneric_fix_BT2100PQEOTF.patch upstream_cve-2025-5992_input_range_qcolortransformation.diff upstream_cve-2025-3512_fix_heap_buffer_overflow.diff upstream_qreadwritelock_data_race.patch"

# Debian 12's: fixes named after their CVE alone, and a comment of Debian's
# own right after a section without a blank line between.
pruefe "Debian 12" '# fixed in 6.5.1
cve-2023-32762.diff
upstream_Add-HPPA-detection.patch

# fixed in 6.4.3
cve-2023-24607.patch

# Debian specific
force_shared_libzstd.patch
# Don'"'"'t use yield on CPUs that might not support it
armel-noyield.patch' \
  "cve-2023-32762.diff upstream_Add-HPPA-detection.patch cve-2023-24607.patch"

# A note under a heading belongs to its section; a security fix counts
# wherever Debian files it; blank lines with spaces and "Fixed" in capitals.
pruefe "Anmerkungen" '# Fixed in 6.8.3
# backported from the 6.9 branch
upstream_qlocale_shutdown.patch
  
# Debian specific
debian_CVE-2026-1234_workaround.patch
cross.patch' \
  "upstream_qlocale_shutdown.patch debian_CVE-2026-1234_workaround.patch"

pruefe "leer" '' ""
exit $status
