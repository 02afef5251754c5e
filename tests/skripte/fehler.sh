#!/usr/bin/env bash
# scripts/lib/fehler.sh on small scripts that fail the ways the project's
# scripts can: each must end with the failing command's exit code and name the
# command, its file and line (and the functions it ran in); a failure whose
# exit code the script tests must neither end it nor be reported.
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
lib=$(cd "$(dirname "$0")/../../scripts/lib" && pwd)/fehler.sh
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
ergebnis=0

# pruefe NAME CODE MUSTER ZEILEN: a script of the lines ZEILEN (the library
# sourced in its first line) must end with CODE, and its standard error match
# the bash regular expression MUSTER (empty: say nothing).
pruefe() {
  local name=$1 code=$2 muster=$3 ist=0 meldung
  printf 'source %q\n%s\n' "$lib" "$4" >"$arbeit/$name.sh"
  bash "$arbeit/$name.sh" >/dev/null 2>"$arbeit/$name.err" || ist=$?
  meldung=$(cat "$arbeit/$name.err")
  if [ "$ist" != "$code" ]; then
    echo "FEHLER: $name endet mit $ist statt $code: $meldung" >&2
    ergebnis=1
  elif [ -z "$muster" ] && [ -n "$meldung" ]; then
    echo "FEHLER: $name meldet: $meldung" >&2
    ergebnis=1
  elif [ -n "$muster" ] && ! [[ $meldung =~ $muster ]]; then
    echo "FEHLER: $name meldet »$meldung«, erwartet: $muster" >&2
    ergebnis=1
  fi
}

pruefe befehl 1 '^FEHLER: befehl\.sh, Zeile 3: »false« endet mit 1$' \
  $'true\nfalse\necho nie'
pruefe funktion 2 '^FEHLER: funktion\.sh, Zeile 3: »ls /gibt/es/nicht 2> /dev/null« endet mit 2
  in f, aufgerufen in funktion\.sh, Zeile 6
  in g, aufgerufen in funktion\.sh, Zeile 7$' \
  $'f() {\n  ls /gibt/es/nicht 2>/dev/null\n  echo nie\n}\ng() { f; }\ng'
pruefe ersetzung 1 '^FEHLER: ersetzung\.sh, Zeile 2: »x=\$\(false; echo nie\)« endet mit 1$' \
  'x=$(false; echo nie)'
pruefe sigpipe 141 'endet mit 141 \[Pipe: 141 0\] \(SIGPIPE' \
  'yes | head -n1'
pruefe zeitgrenze 124 'endet mit 124 \(Zeitgrenze von timeout\)$' \
  'timeout 0.1 sleep 5'
pruefe eigene_meldung 3 '^eigene Meldung$' \
  $'echo "eigene Meldung" >&2\nexit 3'
# Tested exit codes, in the forms the scripts use: no report, no end.
pruefe geprueft 0 '' \
  $'f() { test -n "$(ls /gibt/es/nicht 2>/dev/null)"; }\nf || true
for w in $(false); do :; done\nx=$(false) || true\nif ! g=$(false); then :; fi
warte() { "$@" && return 0; return 1; }\nwarte f || true'

exit $ergebnis
