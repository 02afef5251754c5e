#!/usr/bin/env bash
# Starts a local CUPS server with the PDF printer "PDF" (cups-pdf) as the
# default printer, so that printing from Dosalix writes a PDF file. The
# printing test (tst_drucken_cups) needs this. Installs nothing: the packages
# come from scripts/deps.sh (its test list). Safe to run again.
#
# cups-pdf writes to the "Out" directory of /etc/cups/cups-pdf.conf, on
# Debian ${HOME}/PDF of the printing user (root: /root/PDF).
source "$(dirname "$0")/lib/fehler.sh"

if [ "$(id -u)" -ne 0 ]; then
  exec sudo -- "$0" "$@"
fi

for programm in cupsd lpadmin lpstat lpinfo lpoptions cupsenable cupsaccept; do
  command -v "$programm" >/dev/null || {
    echo "start-cups: $programm fehlt; bitte zuerst scripts/deps.sh tests ausführen" >&2
    exit 1
  }
done
[ -x /usr/lib/cups/backend/cups-pdf ] || {
  echo "start-cups: der Treiber cups-pdf fehlt (printer-driver-cups-pdf)" >&2
  exit 1
}

# Talk to the server of this machine through its local socket, where root is
# known without a password (and never to another server on localhost:631).
export CUPS_SERVER=/run/cups/cups.sock

laeuft() { grep -q 'scheduler is running' <<<"$(lpstat -r 2>/dev/null)"; }

if ! laeuft; then
  mkdir -p /run/cups
  cupsd
  for _ in $(seq 1 60); do
    laeuft && break
    sleep 0.5
  done
  laeuft || {
    echo "start-cups: cupsd startet nicht" >&2
    exit 1
  }
fi

if ! lpstat -p PDF >/dev/null 2>&1; then
  # The model name of the cups-pdf PPD as this CUPS lists it (awk reads to the
  # end, see lib/fehler.sh).
  modell=$(lpinfo -m 2>/dev/null | awk 'tolower($0) ~ /cups-pdf_opt\.ppd/ && m == "" { m = $1 } END { print m }')
  if [ -n "$modell" ]; then
    lpadmin -p PDF -E -v cups-pdf:/ -m "$modell"
  else
    lpadmin -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  fi
fi
cupsenable PDF
cupsaccept PDF
lpadmin -d PDF
lpoptions -d PDF >/dev/null

grep -q ': PDF$' <<<"$(lpstat -d)" || {
  echo "start-cups: PDF ist nicht der Standarddrucker" >&2
  exit 1
}
ausgabe=$(awk '$1 == "Out" {print $2}' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
echo "start-cups: Drucker PDF ist Standarddrucker; cups-pdf schreibt nach ${ausgabe:-\${HOME\}/PDF}"
