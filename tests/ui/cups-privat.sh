#!/usr/bin/env bash
# The printing tests' own CUPS server, with the cups-pdf printer "PDF" as its
# default printer. Everything it keeps is in FOLDER (inside the build folder):
#
#   FOLDER/cups.sock  its socket; the tests reach it through CUPS_SERVER
#   FOLDER/etc        its configuration (ServerRoot, cups-pdf.conf among it)
#   FOLDER/spool      its jobs; FOLDER/cache, FOLDER/state, FOLDER/log
#   FOLDER/pdf        where cups-pdf writes the printed files
#   FOLDER/cups-pdf, FOLDER/gs-tmp  its spool and Ghostscript's temporary files
#
#   cups-privat.sh start FOLDER    (CTest fixture "cups", set-up)
#   cups-privat.sh stopp FOLDER    (its clean-up: ends the server, removes FOLDER)
#
# The machine's own CUPS server, its queues, its default printer and its
# folders stay as they are, whether it runs or not. The private server runs in
# a mount namespace of its own, where its folders are mounted over CUPS's and
# cups-pdf's standard paths: cups-pdf reads its configuration only from
# /etc/cups/cups-pdf.conf, and the filters, which CUPS runs as the user lp,
# must reach the jobs through folders they may enter. Only that process and
# its children see these mounts.
#
# Only root and the user who runs the tests reach the server. cupsd makes its
# socket writable for everyone, so FOLDER is the lock: it belongs to that user
# and nobody else may enter it (mode 0700). The server listens on no network
# port, and it asks nobody for a password: for a request that needs one, Qt's
# CUPS plugin would ask the tester in a dialog of its own, and the tests hang.
#
# cups-pdf must run as root (it writes each file as the printing user), and a
# mount namespace needs root: as a normal user this goes through sudo, as
# scripts/deps.sh does, and FOLDER still becomes that user's.
source "$(dirname "$0")/../../scripts/lib/fehler.sh"

[ $# = 2 ] && { [ "$1" = start ] || [ "$1" = stopp ]; } || {
  echo "Aufruf: cups-privat.sh start|stopp ORDNER" >&2
  exit 2
}
if [ "$(id -u)" -ne 0 ]; then
  exec sudo -- env DOSALIX_CUPS_TESTER="$(id -u)" bash "$0" "$@"
fi
aktion=$1
# The user who runs the tests (root, unless sudo was the way here).
tester=${DOSALIX_CUPS_TESTER:-0}
ordner=$(realpath -m "$2")
sockel=$ordner/cups.sock
# The client programs talk to this server only, and read no lpoptions or
# client.conf of the machine.
export CUPS_SERVER=$sockel CUPS_SERVERROOT=$ordner/etc
# In English: the messages are compared below.
export LC_ALL=C

laeuft() { grep -q 'scheduler is running' <<<"$(lpstat -r 2>/dev/null)"; }

beenden() {
  local pid
  pid=$(cat "$ordner/cupsd.pid" 2>/dev/null) || return 0
  if kill "$pid" 2>/dev/null; then
    local _
    for _ in $(seq 300); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
  rm -f "$ordner/cupsd.pid"
}

if [ "$aktion" = stopp ]; then
  beenden
  rm -rf "$ordner"
  exit 0
fi

for programm in cupsd lpadmin lpstat unshare mount; do
  command -v "$programm" >/dev/null || {
    echo "cups-privat: $programm fehlt; bitte zuerst scripts/deps.sh tests ausführen" >&2
    exit 1
  }
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] || {
  echo "cups-privat: der Treiber cups-pdf fehlt (printer-driver-cups-pdf)" >&2
  exit 1
}
# The standard folders the private ones are mounted over.
declare -A ueber=([etc]=/etc/cups [spool]=/var/spool/cups [cache]=/var/cache/cups
  [log]=/var/log/cups)
for teil in "${!ueber[@]}"; do
  [ -d "${ueber[$teil]}" ] || {
    echo "cups-privat: ${ueber[$teil]} fehlt (cups-daemon)" >&2
    exit 1
  }
done
# A unix socket's path has at most 107 bytes.
[ ${#sockel} -le 107 ] || {
  echo "cups-privat: der Pfad $sockel ist zu lang für einen Socket" >&2
  exit 1
}

# A server of an earlier run that was not ended.
beenden
rm -rf "$ordner"
install -d -m 0700 -o "$tester" -g "$(id -g "$tester")" "$ordner"
mkdir -p "$ordner"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log,cups-pdf}
# cups-pdf writes the files of every user who may print into one folder, and
# its Ghostscript, running as that user, keeps its temporary files in another.
install -d -m 1777 "$ordner/pdf" "$ordner/gs-tmp"

cat >"$ordner/etc/cups-files.conf" <<EOF
SystemGroup root
ServerRoot /etc/cups
RequestRoot /var/spool/cups
CacheDir /var/cache/cups
StateDir $ordner/state
AccessLog /var/log/cups/access_log
ErrorLog /var/log/cups/error_log
PageLog /var/log/cups/page_log
Printcap $ordner/state/printcap
EOF
cat >"$ordner/etc/cupsd.conf" <<EOF
LogLevel warn
MaxLogSize 0
Listen $sockel
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Location />
  Order deny,allow
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$ordner/etc/cups-pdf.conf" <<EOF
Out $ordner/pdf
AnonDirName $ordner/pdf
Spool $ordner/cups-pdf
Log /var/log/cups
GSTmp $ordner/gs-tmp
Grp root
EOF

# Mounted in the namespace's own mount table: private propagation, so that
# nothing reaches the machine's. Inside a chroot, whose root is no mount
# point, unshare cannot make the root private; the mounts then keep the
# propagation they have (private where the machine's root mount is), and
# tst_cups_maschine_unveraendert fails should one reach the machine.
ausbreitung=private
unshare --mount --propagation private true 2>/dev/null || ausbreitung=unchanged
befehl='set -e'
for teil in "${!ueber[@]}"; do
  befehl+="; mount --bind '$ordner/$teil' '${ueber[$teil]}'"
done
befehl+="; exec cupsd -f"
# Standard output and error to the log: CTest waits for the pipes of its
# test to close.
setsid unshare --mount --propagation "$ausbreitung" bash -c "$befehl" \
  </dev/null >"$ordner/cupsd.ausgabe" 2>&1 &
echo $! >"$ordner/cupsd.pid"

for _ in $(seq 300); do
  laeuft && [ -S "$sockel" ] && break
  kill -0 "$(cat "$ordner/cupsd.pid")" 2>/dev/null || break
  sleep 0.1
done
laeuft || {
  echo "cups-privat: cupsd startet nicht" >&2
  cat "$ordner/cupsd.ausgabe" "$ordner/log/error_log" >&2 2>/dev/null || true
  beenden
  exit 1
}

lpadmin -p PDF -E -v cups-pdf:/ -P "$ppd"
lpadmin -d PDF
grep -q ': PDF$' <<<"$(lpstat -d)" || {
  echo "cups-privat: PDF ist nicht der Standarddrucker" >&2
  exit 1
}
echo "cups-privat: eigener CUPS-Server an $sockel, Standarddrucker PDF schreibt nach $ordner/pdf"
