# shellcheck shell=bash
# Sourced first by every script and shell test of Dosalix:
#
#   source "$(dirname "$0")/lib/fehler.sh"            (from scripts/)
#
# Strict mode: a failing command ends the script, also inside functions,
# subshells and command substitutions, and a pipeline fails when any of its
# commands fails. And no script ends that way without saying so: the command
# that failed, its file and line, the functions it was called through and its
# exit code go to standard error, e.g.
#
#   FEHLER: wine.sh, Zeile 97: »cp /usr/share/wine/fonts/*.ttf …« endet mit 1
#     in wine_einrichten, aufgerufen in wine-fenster.sh, Zeile 41
#
# A subshell or command substitution that fails is named where it ends the
# script, by the line that used it: inside one the trap cannot tell whether
# its caller will test the exit code (fenster_da() { test -n "$(fenster)"; })
# and stays silent. Exit codes 124 (timeout's limit), 141 (SIGPIPE: the reader
# of a pipe ended before the writer) and 143 (SIGTERM) are named.
#
# Under pipefail a reader that ends before its input does (head, grep -q,
# awk's exit) ends the writer with SIGPIPE, and the pipeline fails, now and
# then, depending on how fast each side is. Such a reader gets captured output
# instead (grep -q WORD <<<"$(command)"), or reads to the end (sed -n 1p).
set -Eeuo pipefail
shopt -s inherit_errexit

_fehler_melden() {
  local status=$1 zeile=$2 befehl=$3 pipe=$4 i grund=
  [ "$BASH_SUBSHELL" = 0 ] || return 0
  case " $pipe " in
    *" 141 "*) grund=" (SIGPIPE: der Leser der Pipe hat vor dem Schreiber geendet)" ;;
  esac
  case $status in
    124) grund+=" (Zeitgrenze von timeout)" ;;
    143) grund+=" (SIGTERM)" ;;
  esac
  [ "${pipe// /}" = "$pipe" ] || grund=" [Pipe: $pipe]$grund"
  echo "FEHLER: ${BASH_SOURCE[1]##*/}, Zeile $zeile: »$befehl« endet mit $status$grund" >&2
  for ((i = 1; i < ${#FUNCNAME[@]} - 1; ++i)); do
    echo "  in ${FUNCNAME[i]}, aufgerufen in ${BASH_SOURCE[i + 1]##*/}, Zeile ${BASH_LINENO[i]}" >&2
  done
}
trap '_fehler_melden $? $LINENO "$BASH_COMMAND" "${PIPESTATUS[*]}"' ERR
