#!/usr/bin/env bash
# The installation of Dosalix on Windows, under Wine in a fresh prefix as on a
# workshop PC (scripts/lib/wine.sh): one engine, the Windows Installer package
# (the .msi), through its two faces, msiexec and setup.exe, which carries it:
#   - Windows 7 and 8.1 (Wine told to be them): setup.exe ends with 1150,
#     msiexec with 1603, nothing is installed;
#   - setup.exe with pages: welcome, folder and finish page show their German
#     texts and pictures; it installs into the folder /D= names (with a
#     blank); "Dosalix starten" starts Dosalix, whose main window appears
#     with its title and designed client size (313 x 579 pixels);
#   - while Dosalix runs, setup.exe /S, msiexec /x and the next version's
#     package end with 1603 and change nothing; setup.exe with pages says so
#     in German;
#   - once it has ended, the next version's package replaces it in its folder
#     (major upgrade), and setup.exe with pages then says that a newer
#     version is installed; the registered uninstall command removes every
#     file, the folder, the entry, the Start-menu entry and the registry key;
#   - setup.exe /S with /D= bare, "/D=..." and /D="..." (a folder with a
#     blank), setup.exe /S and msiexec /i /qn alone and after each other: one
#     entry in "Apps & Features", Windows Installer's, and no uninstaller of
#     setup's own; Dosalix starts from the Start menu;
#   - no program starts a marker program from a folder named with _?=, /D=,
#     INSTALLDIR= or as the current folder;
#   - with DOSALIX_SIGNATUR (a signed build, scripts/signiere.sh) every
#     signature verifies, that of the package setup.exe carries included.
# Every wait is for a condition, bounded. Run by scripts/windows-test.sh under
# scripts/mit-xvfb.sh (setup's pages and the program's window need a display).
#
#   installer.sh SETUP.EXE PREFIX      (the .msi is found beside SETUP.EXE)
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
source "$(dirname "$0")/../../scripts/lib/wine.sh"
hier=$(cd "$(dirname "$0")" && pwd)
setup=$(realpath "$1")
bau=$(dirname "$setup")
msi=${setup%-setup.exe}.msi
. "$bau/namen.sh"
titel=$dosalix_titel
seiten="$dosalix_produkt $dosalix_version installieren"
groesse=313x579
zu_alt=1150
abgelehnt=1603

fehler() { echo "FEHLER: $*" >&2; exit 1; }
schritt() { echo "installer: $* ($((SECONDS - start)) s)"; }
# Polls a condition (a command) ten times a second for at most $1 seconds.
warte() {
  local sekunden=$1
  shift
  for _ in $(seq $((sekunden * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
trap wine_beenden EXIT

start=$SECONDS
# Printing is not tested here: Dosalix finds no printer.
wine_einrichten "$2" --neu --ohne-drucker
schritt "new prefix"

c=$WINEPREFIX/drive_c
standard="$c/Program Files/Dosalix"
werkstatt_w='C:\Werkstatt\Dosalix Neu'
werkstatt="$c/Werkstatt/Dosalix Neu"
marke_w='C:\users\Public\Marke'
marke="$c/users/Public/Marke"
setup_w=$(winepath -w "$setup")
msi_w=$(winepath -w "$msi")
msiexec='C:\windows\system32\msiexec.exe'
deinstallation='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
eigener_schluessel="HKLM\\Software\\$dosalix_hersteller\\$dosalix_produkt"

# The pages' helper (fernbedienung.c); under another name a marker program.
x86_64-w64-mingw32-gcc -municode -O1 -s "$hier/fernbedienung.c" -o "$WINEPREFIX/fernbedienung.exe" -lgdi32
fern() { timeout 60 wine "$WINEPREFIX/fernbedienung.exe" "$@" 2>/dev/null | tr -d '\r'; }
# The current page or message box: its controls, one a line.
seite() { fern liste "$seiten"; }
zeigt() { grep -qF -- "$1" <<<"$(seite)"; }
klicke() { warte 60 fern klick "$seiten" "$1" || fehler "kein Knopf „$1“: $(seite | tr '\n' '|')"; }
# Answers the message box showing $1 with the button $2, then closes setup,
# which shows its progress page with the message box gone.
schliesse_meldung() {
  klicke "$2"
  nicht_mehr() { ! zeigt "$1"; }
  warte 60 nicht_mehr "$1" || fehler "die Meldung „$1“ bleibt"
  klicke "Abbrechen"
}
# "Bild WxH r g b" of a page's picture and of its file agree within 2.
bild_stimmt() {
  local soll
  soll=$(fern mittel "$(winepath -w "$1")")
  grep '^Bild ' <<<"$(seite)" | awk -v soll="$soll" '
    BEGIN { split(soll, s, " ") }
    $2 == s[2] { d = 0; for (i = 3; i <= 5; i++) d += ($i - s[i]) ^ 2; if (d <= 12) gut = 1 }
    END { exit !gut }'
}

# Runs a Windows command line as it stands (in the folder $2, default C:\)
# through cmd; its whole Windows exit code (a Unix exit status keeps only the
# lowest 8 bits: 1150 would be 126) is left in C:\ergebnis.txt.
befehlszeile() {
  rm -f "$c/ergebnis.txt"
  printf '@cd /d "%s"\r\n@%s\r\n@>C:\\ergebnis.txt echo %%errorlevel%%\r\n' "${2:-C:\\}" "$1" >"$c/befehl.bat"
  timeout 300 wine cmd /c 'C:\befehl.bat' >/dev/null 2>&1 || true
}
ergebnis() {
  [ -f "$c/ergebnis.txt" ] || fehler "kein Ergebnis von: $(sed -n 2p "$c/befehl.bat")"
  tr -d '\r\n ' <"$c/ergebnis.txt"
}
windows_code() { befehlszeile "$@"; ergebnis; }
erwarte() {
  local soll=$1 code
  shift
  code=$(windows_code "$@")
  [ "$code" = "$soll" ] || fehler "$1 endet mit $code, erwartet $soll"
}
# Setup with pages, in the background; setup_ende waits for its exit code.
setup_mit_seiten() { befehlszeile "\"$setup_w\" $*" & setup_pid=$!; }
setup_ende() {
  warte 120 test ! -d "/proc/$setup_pid" || fehler "setup.exe endet nicht"
  wait "$setup_pid" || true
  [ "$(ergebnis)" = "$1" ] || fehler "setup.exe mit Seiten endet mit $(ergebnis), erwartet $1"
}

regwert() {
  timeout 60 wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 \+REG_[A-Z_]\+ \+//p"
}
# The maker's name is not ASCII: Wine reads it from the command line as UTF-8.
schluessel_da() { LC_CTYPE=C.UTF-8 timeout 60 wine reg query "$1" >/dev/null 2>&1; }
# The uninstall keys of the entries "Apps & Features" shows for Dosalix.
eintraege() {
  timeout 60 wine reg query "$deinstallation" /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY/ { schluessel = $0 } /^ *DisplayName +REG_SZ +Dosalix$/ { print schluessel }'
}
# Windows puts a per-machine package's Start-menu entry into the Start menu of
# all users; Wine's Windows Installer into the installing user's.
verknuepfung() { find "$c/ProgramData" "$c/users" -path '*Start Menu/Programs/Dosalix.lnk' 2>/dev/null | sed -n 1p; }
# One entry, Windows Installer's, with its uninstall command, the Start-menu
# entry, the program in folder $1 and nothing of setup's own.
ein_eintrag() {
  local liste
  liste=$(eintraege)
  [ "$(wc -l <<<"$liste")" = 1 ] && [ -n "$liste" ] || fehler "$2: Einträge für Dosalix: $(echo $liste)"
  eintrag=$liste
  [ "$(regwert "$eintrag" WindowsInstaller)" = 0x1 ] || fehler "$2: der Eintrag ist nicht der von Windows Installer"
  grep -qi '^MsiExec.exe /X{' <<<"$(regwert "$eintrag" UninstallString)" ||
    fehler "$2: UninstallString ist $(regwert "$eintrag" UninstallString)"
  [ -f "$1/dosalix.exe" ] && [ -f "$1/platforms/qwindows.dll" ] || fehler "$2: kein Dosalix in $1"
  [ "$(regwert "$eintrag" InstallLocation)" = "$(winepath -w "$1")\" ] ||
    fehler "$2: InstallLocation ist $(regwert "$eintrag" InstallLocation)"
  [ -z "$(find "$1" -iname '*uninst*' -o -iname 'entfernen*')" ] || fehler "$2: ein Deinstallationsprogramm in $1"
  [ -n "$(verknuepfung)" ] || fehler "$2: kein Startmenü-Eintrag"
  schluessel_da "$eigener_schluessel" || fehler "$2: kein Schlüssel $eigener_schluessel"
}
nichts_installiert() {
  [ ! -e "$standard" ] && [ ! -e "$werkstatt" ] && [ -z "$(verknuepfung)" ] && [ -z "$(eintraege)" ] &&
    ! schluessel_da "$eigener_schluessel"
}
# Removes Dosalix with the uninstall command registered in $eintrag, silently,
# as software distribution runs it.
entferne() {
  erwarte 0 "$(regwert "$eintrag" UninstallString) /qn"
  nichts_installiert || fehler "nach $1 und der Deinstallation ist noch etwas da: $(eintraege) $(verknuepfung) $(ls "$c/Program Files" "$c/Werkstatt")"
  [ "$(ls -A "$c/Werkstatt")" = notiz.txt ] || fehler "die Deinstallation hat C:\\Werkstatt verändert: $(ls -A "$c/Werkstatt")"
}

# Whether a Windows process of this prefix runs whose command line matches
# the extended regular expression $1.
laeuft() {
  local pid
  for pid in $(pgrep -if "$1"); do
    grep -qxF "WINEPREFIX=$WINEPREFIX" <<<"$({ tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null)" &&
      return 0
  done
  return 1
}
beendet() { ! laeuft '^[A-Za-z]:\\.*\\dosalix\.exe'; }
fenster() { xdotool search --onlyvisible --name "^$titel\$" 2>/dev/null | sed -n 1p || true; }
fenster_da() { test -n "$(fenster)"; }
# Dosalix's main window appears; the window first appears at its size as
# created and takes its start-up size a moment later.
hauptfenster() {
  warte 60 fenster_da || fehler "kein Hauptfenster \"$titel\" nach $1"
  masse() { xwininfo -id "$(fenster)" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
  masse_stimmt() { test "$(masse)" = "$groesse"; }
  warte 20 masse_stimmt || fehler "Hauptfenster ist $(masse) Pixel groß, erwartet $groesse"
}
beende_dosalix() {
  timeout 30 wine taskkill /im dosalix.exe >/dev/null 2>&1 || true
  warte 30 beendet || fehler "Dosalix endet nicht"
}

# A package of the next version: the build's, with the number raised and the
# product code that version has (CMakeLists.txt).
neu=$WINEPREFIX/neuere-version
mkdir -p "$neu"
neue_version=$(awk -F. '{ print $1 "." $2 + 1 "." $3 }' <<<"$dosalix_msi_version")
printf 'string(UUID u NAMESPACE %s NAME %s TYPE SHA1 UPPER)\nmessage("${u}")\n' \
  "$dosalix_upgrade_code" "$neue_version" >"$neu/code.cmake"
neuer_code=$(cmake -P "$neu/code.cmake" 2>&1)
sed -e "s/\(define Version = \"\)[^\"]*/\1$neue_version/" -e "s/\(define ProduktCode = \"\)[^\"]*/\1$neuer_code/" \
  "$bau/namen.wxi" >"$neu/namen.wxi"
# wixl reads files relative to the current folder and looks for an include
# there first: a folder of its own with the build's files linked in.
ln -sfn "$bau/Dosalix" "$neu/Dosalix"
ln -sfn "$bau/paket" "$neu/paket"
(cd "$neu" && wixl -a x64 -I "$neu" -D Quelle=Dosalix -D Win64=yes -D Icon=paket/dosalix.ico \
  -D Pruefung=paket/msi-pruefung.dll -o "$neu/neuer.msi" "$hier/../../windows/dosalix.wxs" paket/files.wxs)
[ "$(msiinfo export "$neu/neuer.msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')" = \
  "$neue_version" ] || fehler "das Paket der nächsten Version hat nicht deren Version"
neuer_w=$(winepath -w "$neu/neuer.msi")
mkdir -p "$c/Werkstatt"
echo Notiz >"$c/Werkstatt/notiz.txt"

for windows in win7 win81; do
  timeout 60 wine winecfg -v $windows >/dev/null 2>&1
  erwarte $zu_alt "\"$setup_w\" /S"
  erwarte $abgelehnt "$msiexec /i \"$msi_w\" /qn"
  nichts_installiert || fehler "unter $windows installiert"
done
timeout 60 wine winecfg -v win10 >/dev/null 2>&1
schritt "Windows 7 and 8.1 refused: setup.exe $zu_alt, msiexec $abgelehnt, nothing installed"

# With pages, into a folder with a blank.
setup_mit_seiten "\"/D=$werkstatt_w\""
warte 60 zeigt "Willkommen" || fehler "keine Willkommensseite"
zeigt "Dosalix $dosalix_version" || fehler "die Willkommensseite nennt nicht Dosalix $dosalix_version: $(seite)"
bild_stimmt "$hier/../../windows/willkommen.bmp" || fehler "die Willkommensseite zeigt nicht ihr Bild: $(seite | grep Bild)"
klicke "Weiter >"
warte 60 zeigt "Zielverzeichnis auswählen" || fehler "keine Seite für den Ordner: $(seite)"
zeigt "Edit 1019 $werkstatt_w" || fehler "die Ordnerseite zeigt nicht $werkstatt_w: $(seite | grep Edit)"
bild_stimmt "$hier/../../windows/kopf.bmp" || fehler "die Ordnerseite zeigt nicht ihr Bild: $(seite | grep Bild)"
klicke "Installieren"
warte 120 zeigt "Fertigstellen" || fehler "keine letzte Seite: $(seite)"
zeigt "Dosalix starten" || fehler "die letzte Seite bietet nicht „Dosalix starten“: $(seite)"
bild_stimmt "$hier/../../windows/willkommen.bmp" || fehler "die letzte Seite zeigt nicht ihr Bild"
klicke "Fertigstellen"
setup_ende 0
hauptfenster "„Dosalix starten“"
ein_eintrag "$werkstatt" "setup.exe mit Seiten"
schritt "setup.exe with pages: German pages with their pictures, installed into $werkstatt_w, Dosalix started"

if [ -n "${DOSALIX_SIGNATUR:-}" ]; then
  # Trusted: the system's certificate authorities and the certificates in the
  # signing file (a throwaway certificate is its own issuer).
  vertraut=$WINEPREFIX/vertraut.pem
  { cat /etc/ssl/certs/ca-certificates.crt
    openssl pkcs12 -in "$DOSALIX_SIGNATUR" -nokeys -passin env:DOSALIX_SIGNATUR_KENNWORT; } >"$vertraut"
  # Windows Installer keeps the package it installed from: the one setup.exe
  # carries.
  getragen=$(find "$c/windows/Installer" -maxdepth 1 -iname '*.msi' -exec cmp -s "$msi" {} \; -print -quit)
  [ -n "$getragen" ] || fehler "setup.exe hat nicht das Paket $msi installiert"
  for datei in "$werkstatt/dosalix.exe" "$bau/paket/msi-pruefung.dll" "$msi" "$setup"; do
    pruefung=$(osslsigncode verify -CAfile "$vertraut" -in "$datei" 2>&1) ||
      fehler "die Signatur von $datei ist nicht gültig: $(tail -n 3 <<<"$pruefung" | tr '\n' ' ')"
  done
  schritt "signatures verified: dosalix.exe, msi-pruefung.dll, the .msi (the one setup.exe carries), setup.exe"
fi

# While Dosalix runs nothing may change: every file and folder with inode,
# change time and size, the entries, the Start-menu entry.
zustand() {
  (cd "$werkstatt" && find . -printf '%i %C@ %s %p\n' | sort -k4)
  eintraege
  verknuepfung
}
vorher=$(zustand)
unveraendert() { [ "$(zustand)" = "$vorher" ] || fehler "$1 bei laufendem Dosalix hat etwas verändert"; }
erwarte $abgelehnt "\"$setup_w\" /S"
unveraendert "setup.exe /S"
erwarte $abgelehnt "$msiexec /x \"$msi_w\" /qn"
unveraendert "msiexec /x"
erwarte $abgelehnt "$msiexec /i \"$neuer_w\" /qn"
unveraendert "das Paket der nächsten Version"
setup_mit_seiten
klicke "Weiter >"
klicke "Installieren"
warte 120 zeigt "Dosalix läuft noch." || fehler "setup.exe sagt nicht, dass Dosalix läuft: $(seite)"
schliesse_meldung "Dosalix läuft noch." "Abbrechen"
setup_ende $abgelehnt
unveraendert "setup.exe mit Seiten"
fenster_da || fehler "Dosalix läuft nach den Versuchen nicht mehr"
schritt "running Dosalix: setup.exe, msiexec /x and the next version end with $abgelehnt, nothing changed; with pages: „Dosalix läuft noch.“"

beende_dosalix
erwarte 0 "$msiexec /i \"$neuer_w\" /qn"
ein_eintrag "$werkstatt" "das Paket der nächsten Version"
[ "$(regwert "$eintrag" DisplayVersion)" = "$neue_version" ] || fehler "der Eintrag ist nicht der der nächsten Version"
setup_mit_seiten
klicke "Weiter >"
klicke "Installieren"
warte 120 zeigt "Eine neuere Version von Dosalix ist bereits installiert." ||
  fehler "setup.exe sagt nicht, dass eine neuere Version installiert ist: $(seite)"
schliesse_meldung "Eine neuere Version" "OK"
setup_ende $abgelehnt
ein_eintrag "$werkstatt" "setup.exe über der nächsten Version"
schritt "the next version replaced it in its folder (one entry); setup.exe with pages: „Eine neuere Version …“"
entferne "der nächsten Version"
schritt "removed with the registered uninstall command"

for ordner in "/D=$werkstatt_w" "\"/D=$werkstatt_w\"" "/D=\"$werkstatt_w\""; do
  erwarte 0 "\"$setup_w\" /S $ordner"
  ein_eintrag "$werkstatt" "setup.exe /S $ordner"
  [ ! -e "$standard" ] || fehler "setup.exe /S $ordner hat nach Program Files installiert"
  entferne "setup.exe /S $ordner"
done
schritt "setup.exe /S with /D= bare, quoted and with the folder quoted"

erwarte 0 "\"$setup_w\" /S"
ein_eintrag "$standard" "setup.exe /S"
erwarte 0 "$msiexec /i \"$msi_w\" /qn"
ein_eintrag "$standard" "setup.exe /S, dann msiexec /i"
timeout 60 wine start /unix "$(verknuepfung)" || fehler "Start über das Startmenü"
hauptfenster "dem Start über das Startmenü"
beende_dosalix
entferne "setup.exe /S und msiexec /i"
erwarte 0 "$msiexec /i \"$msi_w\" /qn"
ein_eintrag "$standard" "msiexec /i"
erwarte 0 "\"$setup_w\" /S"
ein_eintrag "$standard" "msiexec /i, dann setup.exe /S"
schritt "setup.exe /S and msiexec /i /qn, alone and after each other: one entry, Windows Installer's; started from the Start menu"

# Marker programs under the names of every program the installation starts
# or started once, in a folder users can write to; every command runs in it.
mkdir -p "$marke"
for name in msiexec explorer dosalix setup uninstall entfernen cmd; do
  cp "$WINEPREFIX/fernbedienung.exe" "$marke/$name.exe"
done
erwarte 0 "\"$setup_w\" /S \"_?=$marke_w\"" "$marke_w"
erwarte 0 "\"$setup_w\" /S /D=$marke_w" "$marke_w"
erwarte 0 "$msiexec /i \"$msi_w\" INSTALLDIR=\"$marke_w\" /qn" "$marke_w"
# With pages: "Dosalix starten" starts the installed Dosalix.
setup_mit_seiten "/D=$marke_w"
klicke "Weiter >"
klicke "Installieren"
warte 120 zeigt "Fertigstellen" || fehler "keine letzte Seite: $(seite)"
klicke "Fertigstellen"
setup_ende 0
hauptfenster "„Dosalix starten“ mit /D=$marke_w"
[ ! -e "$c/gestartet.txt" ] || fehler "gestartet: $(iconv -f UTF-16LE -t UTF-8 "$c/gestartet.txt")"
laeuft 'Program Files\\Dosalix\\dosalix\.exe' || fehler "„Dosalix starten“ hat nicht das installierte Dosalix gestartet"
beende_dosalix
ein_eintrag "$standard" "den Aufrufen mit $marke_w"
entferne "den Aufrufen mit $marke_w"
[ ! -e "$c/gestartet.txt" ] || fehler "gestartet: $(iconv -f UTF-16LE -t UTF-8 "$c/gestartet.txt")"
schritt "no marker program started from a folder named by _?=, /D=, INSTALLDIR= or the current folder"
