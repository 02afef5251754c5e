#!/usr/bin/env bash
# Who reaches the printing tests' own CUPS server (cups-privat.sh) while it
# runs: the user who runs the tests lists its queues and hands it a job;
# another user of the machine (nobody) does neither, and the server listens
# on no network port, where anyone could reach it.
#
#   cups-zugang.sh ORDNER      (the server's folder, as cups-privat.sh got it)
#
# The jobs are held and cancelled: nothing is printed. Speaking as another
# user needs root: as a normal user this goes through sudo, as cups-privat.sh
# does, and that user stays the tester.
source "$(dirname "$0")/../../scripts/lib/fehler.sh"

[ $# = 1 ] || {
  echo "Aufruf: cups-zugang.sh ORDNER" >&2
  exit 2
}
if [ "$(id -u)" -ne 0 ]; then
  exec sudo -- env DOSALIX_CUPS_TESTER="$(id -u)" bash "$0" "$@"
fi
tester=${DOSALIX_CUPS_TESTER:-0}
ordner=$(realpath -m "$1")
export CUPS_SERVER=$ordner/cups.sock CUPS_SERVERROOT=$ordner/etc
# No lpoptions of a home folder: every user here has this empty one.
heim=$(mktemp -d)
chmod 0755 "$heim"
export HOME=$heim
fehler=0
neue=()
aufraeumen() {
  # Root reaches the server whatever its folder's mode.
  [ ${#neue[@]} = 0 ] || cancel "${neue[@]}" 2>/dev/null || true
  rm -rf "$heim"
}
trap aufraeumen EXIT

als() {
  local wer=$1
  shift
  (cd / && setpriv --reuid="$wer" --regid="$(id -g "$wer")" --init-groups -- "$@")
}
# The server's jobs that are not finished, one per line, the job's name first.
auftraege() { lpstat -o PDF | awk '{print $1}' | sort; }

pid=$(cat "$ordner/cupsd.pid")
[ "$(cat "/proc/$pid/comm" 2>/dev/null)" = cupsd ] || {
  echo "cups-zugang: in $ordner läuft kein cupsd" >&2
  exit 1
}

# user    may they reach it
while read -r wer darf; do
  vorher=$(auftraege)
  liste=0
  als "$wer" lpstat -p PDF >/dev/null 2>&1 || liste=$?
  auftrag=0
  echo Zugangsprobe | als "$wer" lp -d PDF -H hold -t Zugangsprobe >/dev/null 2>&1 || auftrag=$?
  mapfile -t dazu < <(comm -13 <(echo "$vorher") <(auftraege) | sed '/^$/d')
  neue+=("${dazu[@]}")
  if [ "$darf" = ja ]; then
    [ $liste = 0 ] || { echo "$wer sieht die Drucker des Servers nicht (lpstat: $liste)" >&2; fehler=1; }
    [ $auftrag = 0 ] && [ ${#dazu[@]} = 1 ] || {
      echo "$wer gibt dem Server keinen Auftrag (lp: $auftrag, neue Aufträge: ${#dazu[@]})" >&2
      fehler=1
    }
  else
    [ $liste != 0 ] || { echo "$wer sieht die Drucker des Servers" >&2; fehler=1; }
    [ $auftrag != 0 ] && [ ${#dazu[@]} = 0 ] || {
      echo "$wer gibt dem Server einen Auftrag (lp: $auftrag, neue Aufträge: ${#dazu[@]})" >&2
      fehler=1
    }
  fi
done <<EOF
$tester ja
nobody  nein
EOF

# The server's sockets against the machine's TCP and UDP sockets (the same
# network namespace): none of them may be one of its.
sockel=$(find "/proc/$pid/fd" -lname 'socket:*' -printf '%l\n' | sed 's/^socket:\[\(.*\)\]$/\1/' | sort -u)
netz=$(awk 'FNR > 1 {print $10}' /proc/net/tcp /proc/net/tcp6 /proc/net/udp /proc/net/udp6 | sort -u)
offen=$(comm -12 <(echo "$sockel") <(echo "$netz"))
[ -z "$offen" ] || {
  echo "der Server hat Netzwerk-Sockets (Inode ${offen//$'\n'/ })" >&2
  fehler=1
}
exit $fehler
