#!/usr/bin/env bash
# The machine's own printing as the tests find it and leave it: whether its
# CUPS server runs, and then its default printer, queues and their devices;
# the files of its configuration (/etc/cups) and the user's lpoptions; the
# folders cups-pdf writes to for this user. The printing tests use a server of
# their own (cups-privat.sh); this checks that they leave the machine's alone.
#
#   cups-maschine.sh merken DATEI       (CTest fixture "cups_maschine", set-up)
#   cups-maschine.sh vergleichen DATEI  (its clean-up: fails on any change)
source "$(dirname "$0")/../../scripts/lib/fehler.sh"

[ $# = 2 ] || {
  echo "Aufruf: cups-maschine.sh merken|vergleichen DATEI" >&2
  exit 2
}
export LC_ALL=C
unset CUPS_SERVER CUPS_SERVERROOT

zustand() {
  local server=/run/cups/cups.sock heim
  if grep -q 'scheduler is running' <<<"$(lpstat -h "$server" -r 2>/dev/null)"; then
    echo "CUPS läuft"
    # The queues' state lines carry no times (lpstat -p would).
    lpstat -h "$server" -d -v 2>&1 || true
    lpstat -h "$server" -a 2>&1 | sed 's/ since .*//' || true
  else
    echo "CUPS läuft nicht"
  fi
  # What this user may read of it (root: all).
  (cd /etc/cups 2>/dev/null && find . -type f -print0 2>/dev/null | sort -z |
    xargs -0 -r sha256sum 2>/dev/null) || true
  heim=$(getent passwd "$(id -un)" | cut -d: -f6)
  for datei in "$heim/.cups/lpoptions" "${HOME:-$heim}/.cups/lpoptions"; do
    [ ! -f "$datei" ] || sha256sum "$datei"
  done
  for ordner in "$heim/PDF" /var/spool/cups-pdf/ANONYMOUS "/var/spool/cups-pdf/$(id -un)"; do
    [ ! -d "$ordner" ] || (cd "$ordner" && echo "$ordner:" && find . | sort)
  done
}

case $1 in
  merken)
    mkdir -p "$(dirname "$2")"
    zustand >"$2"
    ;;
  vergleichen)
    [ -f "$2" ] || {
      echo "cups-maschine: $2 fehlt (die Vorrichtung cups_maschine hat nicht begonnen)" >&2
      exit 1
    }
    if ! unterschied=$(diff "$2" <(zustand)); then
      echo "Die Tests haben das Drucken der Maschine verändert:" >&2
      echo "$unterschied" >&2
      exit 1
    fi
    rm -f "$2"
    ;;
  *)
    echo "Aufruf: cups-maschine.sh merken|vergleichen DATEI" >&2
    exit 2
    ;;
esac
