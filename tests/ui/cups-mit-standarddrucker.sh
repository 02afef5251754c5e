#!/usr/bin/env bash
# Runs a command on a machine whose own CUPS server runs and has a default
# printer, without touching this machine's: in a mount namespace of its own,
# CUPS's folders are fresh ones (a copy of /etc/cups), and the server started
# there has the queue "Buero" as its default. The command sees that server at
# /run/cups/cups.sock, as on a workstation. Afterwards the server's default
# and queues must be as before.
#
#   cups-mit-standarddrucker.sh ORDNER [BEFEHL [ARGUMENT...]]
#
# Without a command it runs what the printing tests do to CUPS: the tests'
# own server (cups-privat.sh) started in ORDNER, a job printed on it to a PDF
# file, the server ended. Around the whole printing tests instead:
#   cups-mit-standarddrucker.sh /tmp/x ctest --test-dir build -R drucken
# Needs root (a mount namespace, cupsd).
source "$(dirname "$0")/../../scripts/lib/fehler.sh"

if [ -z "${DOSALIX_CUPS_NACHBAR:-}" ]; then
  [ "$(id -u)" -eq 0 ] || exec sudo -- bash "$0" "$@"
  # Private propagation; inside a chroot, whose root is no mount point, the
  # mounts keep theirs (see cups-privat.sh).
  ausbreitung=private
  unshare --mount --propagation private true 2>/dev/null || ausbreitung=unchanged
  exec env DOSALIX_CUPS_NACHBAR=1 unshare --mount --propagation "$ausbreitung" bash "$0" "$@"
fi

export LC_ALL=C
unset CUPS_SERVER CUPS_SERVERROOT
arbeit=$(mktemp -d)
cupsd_pid=
aufraeumen() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    while kill -0 "$cupsd_pid" 2>/dev/null; do sleep 0.1; done
  fi
  umount /etc/cups /var/spool/cups /var/cache/cups /var/log/cups /run 2>/dev/null || true
  rm -rf "$arbeit"
}
trap aufraeumen EXIT

cp -a /etc/cups "$arbeit/etc"
# Only the socket: no port of this machine's network.
sed -i '/^Listen /d; /^Port /d' "$arbeit/etc/cupsd.conf"
echo "Listen /run/cups/cups.sock" >>"$arbeit/etc/cupsd.conf"
mkdir -p "$arbeit"/{spool/tmp,cache,log}
mount --bind "$arbeit/etc" /etc/cups
mount --bind "$arbeit/spool" /var/spool/cups
mount --bind "$arbeit/cache" /var/cache/cups
mount --bind "$arbeit/log" /var/log/cups
mount -t tmpfs tmpfs /run
mkdir -p /run/cups

cupsd -f </dev/null >"$arbeit/cupsd.ausgabe" 2>&1 &
cupsd_pid=$!
server=/run/cups/cups.sock
for _ in $(seq 300); do
  grep -q 'scheduler is running' <<<"$(lpstat -h "$server" -r 2>/dev/null)" && break
  sleep 0.1
done
lpadmin -h "$server" -p Buero -E -v lpd://192.0.2.1/buero -m raw 2>/dev/null
lpadmin -h "$server" -d Buero
vorher=$(lpstat -h "$server" -d -v)
grep -q 'destination: Buero' <<<"$vorher" || {
  echo "der Standarddrucker Buero ist nicht eingerichtet" >&2
  exit 1
}
echo "== CUPS der Maschine: $(tr '\n' ' ' <<<"$vorher")"

ordner=$(realpath -m "$1")
shift
hier=$(cd "$(dirname "$0")" && pwd)
drucken() {
  bash "$hier/cups-privat.sh" start "$ordner"
  echo Probe | CUPS_SERVER=$ordner/cups.sock CUPS_SERVERROOT=$ordner/etc lp -t Dosalix-Probe >/dev/null
  local _
  for _ in $(seq 300); do
    [ -z "$(find "$ordner/pdf" -name '*Dosalix-Probe*.pdf')" ] || break
    sleep 0.1
  done
  [ -n "$(find "$ordner/pdf" -name '*Dosalix-Probe*.pdf')" ] || {
    echo "kein PDF in $ordner/pdf" >&2
    bash "$hier/cups-privat.sh" stopp "$ordner"
    return 1
  }
  bash "$hier/cups-privat.sh" stopp "$ordner"
}
[ $# -gt 0 ] || set -- drucken
status=0
"$@" || status=$?

nachher=$(lpstat -h "$server" -d -v)
if [ "$nachher" != "$vorher" ]; then
  echo "Der CUPS-Server der Maschine hat sich geändert:" >&2
  diff <(echo "$vorher") <(echo "$nachher") >&2 || true
  status=1
fi
exit $status
