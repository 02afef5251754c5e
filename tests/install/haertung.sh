#!/usr/bin/env bash
# The protections Debian builds its programs with, read from a Linux program:
#   - by hardening-check (devscripts): position independence, the stack
#     protector, read-only relocations with immediate binding, control-flow
#     protection (CET on x86, branch protection on arm64). Not the fortified
#     C library calls: Dosalix's only calls of the functions glibc fortifies
#     are the C++ library's copies (memcpy, memmove, memset) into objects of
#     a size known only at run time, which _FORTIFY_SOURCE=2 cannot check, so
#     hardening-check finds no protected call with it or without it. A program
#     is marked for CET only if every object linked in is, the C library's
#     start files too: Debian 12's and 13's are not, so the mark is asked for
#     only where the start files carry it, and the compiler's record below
#     shows the program's own code compiled for it;
#   - stack clash protection leaves code only in functions with large or
#     variable stack frames, which the program may not have: so when the
#     program carries its debug information (the build's, not the package's),
#     each of its own translation units must have been compiled with it,
#     as the compiler recorded it (DW_AT_producer, "GNU C++20 12.2.0 -g -O2
#     -fstack-clash-protection ..."), and with the other protections' flags.
# Any protection missing fails, with what was found.
#
#   haertung.sh PROGRAMM [COMPILER]
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
programm=$1 compiler=${2:-g++}
[ -f "$programm" ] || {
  echo "FEHLER: $programm fehlt" >&2
  exit 1
}

# hardening-check names each missing protection by a tag (--lintian):
# those that cannot be there on this machine are let through.
erlaubt=(no-fortify-functions)
case $(uname -m) in
x86_64 | i?86)
  readelf -n "$("$compiler" -print-file-name=Scrt1.o)" | grep -q 'x86 feature:.*IBT' ||
    erlaubt+=(no-cfprotection)
  erlaubt+=(no-branchprotection)
  ;;
aarch64) erlaubt+=(no-cfprotection) ;;
esac
fehlend=()
while IFS=: read -r marke _; do
  [[ " ${erlaubt[*]} " == *" $marke "* ]] || fehlend+=("$marke")
done < <(hardening-check --lintian "$programm")
if [ ${#fehlend[@]} -gt 0 ]; then
  echo "FEHLER: $programm ist nicht wie Debians Programme geschützt (${fehlend[*]}):" >&2
  hardening-check --verbose "$programm" >&2 || true
  exit 1
fi

readelf -S -W "$programm" | grep -q ' \.debug_str ' || exit 0
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
objcopy --dump-section .debug_str="$arbeit/debug_str" "$programm" "$arbeit/programm"
mapfile -t uebersetzer < <(tr '\0' '\n' <"$arbeit/debug_str" | grep -E '^GNU C\+\+' | sort -u)
[ ${#uebersetzer[@]} -gt 0 ] || {
  echo "FEHLER: $programm: keine C++-Übersetzungseinheit in den Debug-Informationen" >&2
  exit 1
}
schalter=(-fstack-protector-strong -fstack-clash-protection)
case $(uname -m) in
x86_64 | i?86) schalter+=(-fcf-protection=full) ;;
esac
fehler=0
for zeile in "${uebersetzer[@]}"; do
  for s in "${schalter[@]}"; do
    [[ " $zeile " == *" $s "* ]] || {
      echo "FEHLER: $programm: übersetzt ohne $s: $zeile" >&2
      fehler=1
    }
  done
done
exit $fehler
