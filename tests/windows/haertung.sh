#!/usr/bin/env bash
# The protections of the Windows build, read from the files themselves:
#   - every .exe and .dll of the program folder (dosalix.exe, Qt's and
#     MinGW's DLLs, the plugins) and the Windows Installer package's check
#     asks Windows for ASLR with high entropy and for DEP: the PE header's
#     DllCharacteristics carry HIGH_ENTROPY_VA (0x20), DYNAMIC_BASE (0x40) and
#     NX_COMPAT (0x100), and the file keeps its relocations (ASLR needs them);
#   - dosalix.exe as built (before the program folder's copy is stripped)
#     carries the stack protector, the MinGW-w64 runtime's __stack_chk_fail
#     and guard linked in, and its objects are compiled for fortified calls
#     (the build folder's build.ninja, beside it).
#
#   haertung.sh PROGRAMMORDNER GEBAUTES-DOSALIX.EXE [PRUEFUNGS-DLL]
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
ordner=$1 gebaut=$2 pruefung=${3:-}
nm=x86_64-w64-mingw32-nm
fehler=0
fail() {
  echo "FEHLER: $*" >&2
  fehler=1
}

# A little-endian number of BYTES bytes at OFFSET of FILE.
zahl() { od -An -tu"$3" -j"$2" -N"$3" "$1" | tr -d ' '; }

# The PE header: its offset at 0x3c; the optional header 24 bytes after
# "PE\0\0"; in a 64-bit file (magic 0x20b) DllCharacteristics at 70 into it.
pruefe_pe() {
  local datei=$1 pe magic merkmale name
  name=${datei#"$ordner"/}
  pe=$(zahl "$datei" 60 4)
  if [ "$(od -An -c -j"$pe" -N4 "$datei" | tr -d ' ')" != 'PE\0\0' ]; then
    fail "$name: keine PE-Datei"
    return
  fi
  magic=$(zahl "$datei" $((pe + 24)) 2)
  [ "$magic" = $((0x20b)) ] || { fail "$name: keine 64-Bit-Datei (Magic $magic)"; return; }
  merkmale=$(zahl "$datei" $((pe + 24 + 70)) 2)
  local -A bits=([HIGH_ENTROPY_VA]=0x20 [DYNAMIC_BASE]=0x40 [NX_COMPAT]=0x100)
  for merkmal in "${!bits[@]}"; do
    ((merkmale & bits[$merkmal])) || fail "$name: $merkmal fehlt (DllCharacteristics $(printf 0x%x "$merkmale"))"
  done
  # IMAGE_FILE_RELOCS_STRIPPED (0x1) in the file header's characteristics,
  # 22 bytes after "PE\0\0": without relocations Windows cannot move it.
  (($(zahl "$datei" $((pe + 22)) 2) & 0x1)) && fail "$name: ohne Relokationen, ASLR unmöglich"
  return 0
}

anzahl=0
while IFS= read -r -d '' datei; do
  pruefe_pe "$datei"
  anzahl=$((anzahl + 1))
done < <(find "$ordner" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
[ "$anzahl" -gt 1 ] || fail "$ordner: keine Programme und DLLs"
[ -z "$pruefung" ] || pruefe_pe "$pruefung"

# Symbols of the built dosalix.exe (nm's POSIX format: name, type, value).
symbole=$("$nm" -P "$gebaut" | awk '{ print $1 }')
hat() { grep -qx -- "$1" <<<"$symbole"; }
hat __stack_chk_fail || fail "dosalix.exe ohne Stapelschutz (__stack_chk_fail)"
hat __stack_chk_guard || fail "dosalix.exe ohne Stapelschutz (__stack_chk_guard)"
# Fortified calls: whether a call becomes the checking version depends on what
# the compiler can prove (Debian 13's GCC 14 proves every copy in dosalix.exe
# safe, Debian 12's GCC 12 leaves __memcpy_chk in it), so the build's own rules
# are read: every object of dosalix.exe (app/, ui/, calc/) is compiled with
# _FORTIFY_SOURCE=2 and optimised, which the checks need.
regeln=$(dirname "$gebaut")/build.ninja
read -r objekte ohne < <(awk '
  /^build (app|ui|calc)\/CMakeFiles\/[^ :]+\.obj: CXX_COMPILER/ { im = 1; n++; d = 0; o = 0; next }
  im && /^$/ { if (!(d && o)) ohne++; im = 0 }
  im && /-D_FORTIFY_SOURCE=2( |$)/ { d = 1 }
  im && /^  FLAGS = .*-O[123s]( |$)/ { o = 1 }
  END { print n + 0, ohne + 0 }' "$regeln")
[ "$objekte" -gt 0 ] || fail "$regeln: keine Objekte von dosalix.exe"
[ "$ohne" -eq 0 ] || fail "dosalix.exe: $ohne von $objekte Objekten ohne geschützte Aufrufe (_FORTIFY_SOURCE=2, optimiert)"
# The runtime's functions are linked in: GCC's libssp DLL, which GCC links
# when the protector's flag reaches the link line, does not ship.
"${nm%nm}objdump" -p "$ordner/dosalix.exe" | grep -qi 'DLL Name: libssp' &&
  fail "dosalix.exe lädt libssp als DLL"

exit $fehler
