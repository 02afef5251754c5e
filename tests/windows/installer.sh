#!/usr/bin/env bash
# The Windows installer and the Windows Installer package under Wine, as on a
# workshop PC, in a fresh Wine prefix (scripts/lib/wine.sh):
#   - setup.exe /S installs (program folder, Start-menu entry, uninstaller's
#     registry entry); Dosalix starts from the Start menu and its main window
#     appears with its title and designed client size (4695 x 8685 twips,
#     313 x 579 pixels after start-up);
#   - while it runs, a silent update and a silent uninstall (uninstall.exe /S
#     as registered, with a quoted "_?=<folder>" and with a bare one) end
#     with exit code 32 and leave every file, the Start-menu entry and the
#     registry as they were;
#   - once it has ended, the update replaces every file and the uninstall
#     removes everything;
#   - an install into a new nested folder (/D=) is removed with the folders
#     setup created, never with a folder that was there before or holds other
#     files;
#   - setup.exe and the .msi refuse Windows 7 and 8.1 (Wine told to be
#     them) with their exit codes and install nothing; Windows 10 is Wine's own
#     default, under which everything else runs;
#   - a quoted folder ("/D=<folder>" or /D="<folder>") is honoured;
#   - the .msi beside setup.exe installs and is removed with msiexec /qn; over
#     a running Dosalix it refuses to remove or update, and setup.exe refuses
#     to install over it; a package of a newer version replaces it (one entry
#     in "Apps & Features"); over setup's installation the .msi refuses;
#   - with DOSALIX_SIGNATUR (the build was signed, scripts/signiere.sh) every
#     signature verifies: dosalix.exe, setup.exe, the .msi and the installed
#     uninstaller.
# Every wait is bounded. Run by scripts/windows-test.sh under
# scripts/mit-xvfb.sh (the program's window needs an X display).
#
#   installer.sh SETUP.EXE PREFIX      (the .msi is found beside SETUP.EXE)
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
source "$(dirname "$0")/../../scripts/lib/wine.sh"
setup=$1
wurzel=$(cd "$(dirname "$0")/../.." && pwd)
msi=${setup%-setup.exe}.msi
# The build's names (scripts/windows.sh puts setup.exe into the build folder).
. "$(dirname "$setup")/namen.sh"
titel=$dosalix_titel
groesse=313x579
# Exit code of setup and uninstaller when Dosalix runs (nothing changed).
in_benutzung=32
# Setup's exit codes on a Windows too old and over the package's installation,
# and Windows Installer's when a launch condition refuses.
zu_alt=1150
paket_installiert=1638
msi_abgelehnt=1603

fehler() { echo "FEHLER: $*" >&2; exit 1; }
schritt() { echo "installer: $* ($((SECONDS - start)) s)"; }
# Polls a condition ten times a second for at most $1 seconds.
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
programm="$c/Program Files/Dosalix"
verknuepfung="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Dosalix.lnk"
schluessel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dosalix'

# Runs a Windows command line as it stands, unquoted by Wine (the
# uninstaller's "_?=" must come last and bare), and returns its exit code.
# Its Windows exit code, whole, is left in C:\ergebnis.txt (a Unix exit
# status keeps only the lowest 8 bits: 1150 would be 126).
befehlszeile() {
  rm -f "$c/ergebnis.txt"
  printf '@%s\r\n@>%s echo %%errorlevel%%\r\n@exit /b %%errorlevel%%\r\n' "$1" 'C:\ergebnis.txt' >"$c/befehl.bat"
  timeout 300 wine cmd /c 'C:\befehl.bat'
}
# The whole Windows exit code of a command line.
windows_code() {
  befehlszeile "$1" >/dev/null 2>&1 || true
  [ -f "$c/ergebnis.txt" ] || fehler "kein Ergebnis von: $1"
  tr -d '\r\n ' <"$c/ergebnis.txt"
}
setup_w=$(winepath -w "$setup")
msi_w=$(winepath -w "$msi")
# The entries "Apps & Features" shows for Dosalix: setup's and the package's.
eintraege() {
  local liste
  liste=$(timeout 60 wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null | tr -d '\r')
  grep -c '^ *DisplayName \+REG_SZ \+Dosalix$' <<<"$liste" || true
}
# Windows puts a per-machine package's entry into the Start menu of all users;
# Wine's Windows Installer into the installing user's.
msi_verknuepfung() { find "$c/ProgramData" "$c/users" -path '*Start Menu/Programs/Dosalix.lnk' 2>/dev/null | sed -n 1p; }
nichts_installiert() {
  [ ! -e "$programm" ] && [ ! -e "$verknuepfung" ] && [ -z "$(msi_verknuepfung)" ] && [ "$(eintraege)" = 0 ]
}
# Exit code of a command, without ending this script.
ergebnis() { "$@" >/dev/null 2>&1 && echo 0 || echo $?; }
regwert() {
  timeout 60 wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 \+REG_[A-Z_]\+ \+//p"
}
schluessel_weg() { ! timeout 60 wine reg query "$1" >/dev/null 2>&1; }
# Every file and folder below the program folder with inode, change time and
# size: any write, replacement, move or removal changes it.
abbild() { (cd "$programm" && find . -printf '%i %C@ %s %p\n' | sort -k4); }
dateien() { (cd "$programm" && find . -type f -printf '%p %i\n' | LC_ALL=C sort); }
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
# The uninstaller that is started the usual way hands over to a copy of
# itself in the temporary folder ("~nsu*.tmp\Un*.exe") and ends at once. The
# copy is done when no such process is left.
kopie_fertig() { ! laeuft '\\~nsu[^\\]*\.tmp\\Un[^\\]*\.exe'; }
# Dosalix has ended once its process has, a moment after its window went: till
# then it holds its mark and its files.
beendet() { ! laeuft '^[A-Za-z]:\\.*\\dosalix\.exe'; }

# Older Windows: refused before anything is changed.
for windows in win7 win81; do
  timeout 60 wine winecfg -v $windows >/dev/null 2>&1
  code=$(windows_code "\"$setup_w\" /S")
  [ "$code" = $zu_alt ] || fehler "setup.exe /S unter $windows endet mit $code, erwartet $zu_alt"
  nichts_installiert || fehler "setup.exe /S hat unter $windows installiert"
  code=$(windows_code "msiexec /i \"$msi_w\" /qn")
  [ "$code" = $msi_abgelehnt ] || fehler "msiexec /i /qn unter $windows endet mit $code, erwartet $msi_abgelehnt"
  nichts_installiert || fehler "msiexec /i /qn hat unter $windows installiert"
done
timeout 60 wine winecfg -v win10 >/dev/null 2>&1
schritt "Windows 7 and 8.1 refused: setup.exe $zu_alt, msiexec $msi_abgelehnt, nothing installed"

timeout 120 wine "$setup" /S || fehler "setup.exe /S ist gescheitert"
[ -f "$programm/dosalix.exe" ] || fehler "kein dosalix.exe in Program Files"
[ -f "$programm/platforms/qwindows.dll" ] || fehler "kein Plattform-Plugin"
[ -f "$verknuepfung" ] || fehler "kein Eintrag im Startmenü"
grep -qi 'uninstall.exe' <<<"$(regwert "$schluessel" UninstallString)" ||
  fehler "kein Deinstallationseintrag in der Registry"
version=$(regwert "$schluessel" DisplayVersion)
# The registered silent uninstall: waits, and hands back the exit code.
leise=$(regwert "$schluessel" QuietUninstallString)
[ "$leise" = '"C:\Program Files\Dosalix\uninstall.exe" /S' ] ||
  fehler "QuietUninstallString ist $leise"
schritt "installed silently"

if [ -n "${DOSALIX_SIGNATUR:-}" ]; then
  # Trusted: the system's certificate authorities and the certificates in the
  # signing file (a throwaway certificate is its own issuer).
  vertraut=$WINEPREFIX/vertraut.pem
  { cat /etc/ssl/certs/ca-certificates.crt
    openssl pkcs12 -in "$DOSALIX_SIGNATUR" -nokeys -passin env:DOSALIX_SIGNATUR_KENNWORT; } >"$vertraut"
  for datei in "$programm/dosalix.exe" "$programm/uninstall.exe" "$programm/entfernen.exe" "$setup" "$msi"; do
    pruefung=$(osslsigncode verify -CAfile "$vertraut" -in "$datei" 2>&1) ||
      fehler "die Signatur von $datei ist nicht gültig: $(tail -n 3 <<<"$pruefung" | tr '\n' ' ')"
  done
  schritt "signatures verified: dosalix.exe, uninstall.exe, entfernen.exe, setup.exe, the .msi"
fi

timeout 60 wine start /unix "$verknuepfung" || fehler "Start über das Startmenü"
fenster() { xdotool search --onlyvisible --name "^$titel\$" 2>/dev/null | sed -n 1p || true; }
# The conditions are functions: warte evaluates them anew on every poll.
fenster_da() { test -n "$(fenster)"; }
warte 60 fenster_da || fehler "kein Hauptfenster \"$titel\" nach 60 s"
id=$(fenster)
# The window first appears at its size as created and takes its start-up
# width a moment later.
masse() { xwininfo -id "$id" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
masse_stimmt() { test "$(masse)" = "$groesse"; }
warte 20 masse_stimmt ||
  fehler "Hauptfenster ist $(masse) Pixel groß, erwartet $groesse"
schritt "main window \"$titel\" $groesse"

# While Dosalix runs. A changed registry value shows whether setup wrote the
# registry: it must stay as it is.
ausgabe=$(timeout 60 wine reg add "$schluessel" /v DisplayVersion /d vorher /f 2>&1) ||
  fehler "wine reg add endet mit $?: $ausgabe"
vorher=$(abbild)
vorher_dateien=$(dateien)
unveraendert() {
  [ "$(abbild)" = "$vorher" ] || fehler "$1 hat Dateien im Programmordner verändert"
  [ -f "$verknuepfung" ] || fehler "$1 hat den Startmenü-Eintrag entfernt"
  [ "$(regwert "$schluessel" DisplayVersion)" = vorher ] || fehler "$1 hat die Registry verändert"
}
code=$(ergebnis timeout 120 wine "$setup" /S)
[ "$code" = $in_benutzung ] || fehler "Update bei laufendem Dosalix endet mit $code, erwartet $in_benutzung"
unveraendert "das Update"
code=$(ergebnis befehlszeile "$leise")
[ "$code" = $in_benutzung ] ||
  fehler "Deinstallation (QuietUninstallString) bei laufendem Dosalix endet mit $code, erwartet $in_benutzung"
unveraendert "die Deinstallation (QuietUninstallString)"
for ordner in '"_?=C:\Program Files\Dosalix"' '_?=C:\Program Files\Dosalix'; do
  code=$(windows_code "\"C:\\Program Files\\Dosalix\\uninstall.exe\" /S $ordner")
  [ "$code" = $in_benutzung ] ||
    fehler "uninstall.exe /S $ordner bei laufendem Dosalix endet mit $code, erwartet $in_benutzung"
  unveraendert "uninstall.exe /S $ordner"
done
# The uninstaller itself, started bare, hands over to a copy of itself in the
# temporary folder and ends at once; the copy finds Dosalix running.
timeout 60 wine "$programm/entfernen.exe" /S || fehler "entfernen.exe /S startet nicht"
warte 60 kopie_fertig || fehler "die Deinstallation endet nicht"
unveraendert "entfernen.exe /S"
fenster_da || fehler "Dosalix läuft nach den Versuchen nicht mehr"
schritt "running Dosalix: update and uninstall end with $in_benutzung, nothing changed"

timeout 30 wine taskkill /im dosalix.exe >/dev/null 2>&1 || true
warte 30 beendet || fehler "das Programm endet nicht"
schritt "program ended"

timeout 120 wine "$setup" /S || fehler "das Update ist gescheitert"
nachher=$(dateien)
[ "$(cut -d' ' -f1 <<<"$vorher_dateien")" = "$(cut -d' ' -f1 <<<"$nachher")" ] ||
  fehler "nach dem Update andere Dateien als vorher: $(diff <(cut -d' ' -f1 <<<"$vorher_dateien") <(cut -d' ' -f1 <<<"$nachher") | tr '\n' ' ')"
# Every file is a new one: none keeps its inode.
alte=$(LC_ALL=C join <(echo "$vorher_dateien") <(echo "$nachher") | awk '$2 == $3 { print $1 }')
[ -z "$alte" ] || fehler "das Update hat nicht ersetzt: $(echo $alte)"
[ "$(regwert "$schluessel" DisplayVersion)" = "$version" ] || fehler "das Update hat die Registry nicht geschrieben"
schritt "updated silently: every file replaced"

code=$(ergebnis befehlszeile "$leise")
[ "$code" = 0 ] || fehler "Deinstallation (QuietUninstallString) endet mit $code"
# uninstall.exe itself goes a moment later, from a copy in the temporary folder.
warte 60 test ! -e "$programm" || fehler "Programmordner nach der Deinstallation noch da: $(ls -A "$programm")"
[ ! -e "$verknuepfung" ] || fehler "Startmenü-Eintrag nach der Deinstallation noch da"
schluessel_weg "$schluessel" || fehler "Deinstallationseintrag nach der Deinstallation noch da"
schritt "uninstalled silently (QuietUninstallString, exit code 0)"

# Nested folders: C:\Werkstatt was there before and holds a note; setup
# creates Programme\Dosalix in it. Then an install into C:\Werkstatt itself.
mkdir -p "$c/Werkstatt"
echo Notiz >"$c/Werkstatt/notiz.txt"
timeout 120 wine "$setup" /S '/D=C:\Werkstatt\Programme\Dosalix' || fehler "setup.exe /S /D= ist gescheitert"
[ -f "$c/Werkstatt/Programme/Dosalix/dosalix.exe" ] || fehler "kein dosalix.exe im Ordner von /D="
timeout 60 wine "$c/Werkstatt/Programme/Dosalix/uninstall.exe" /S || fehler "uninstall.exe /S startet nicht"
warte 60 test ! -e "$c/Werkstatt/Programme" || fehler "die angelegten Ordner sind nach der Deinstallation noch da"
timeout 120 wine "$setup" /S '/D=C:\Werkstatt' || fehler "setup.exe /S /D= in einen vorhandenen Ordner ist gescheitert"
[ -f "$c/Werkstatt/dosalix.exe" ] || fehler "kein dosalix.exe im vorhandenen Ordner"
timeout 60 wine "$c/Werkstatt/uninstall.exe" /S || fehler "uninstall.exe /S startet nicht"
nur_die_notiz() { [ "$(ls -A "$c/Werkstatt")" = notiz.txt ]; }
warte 60 nur_die_notiz ||
  fehler "im vorhandenen Ordner nach der Deinstallation: $(ls -A "$c/Werkstatt" | tr '\n' ' ')"
warte 60 kopie_fertig || fehler "die Deinstallation endet nicht"
nur_die_notiz || fehler "die Deinstallation hat den vorhandenen Ordner verändert: $(ls -A "$c/Werkstatt" | tr '\n' ' ')"
schluessel_weg "$schluessel" || fehler "Deinstallationseintrag nach der Deinstallation noch da"
schritt "nested /D= folders removed, the folder that was there kept with its file"

# Deployment tools quote a folder with blanks.
for ziel in '"/D=C:\Werkstatt\Programme\Dosalix Neu"' '/D="C:\Werkstatt\Programme\Dosalix Neu"'; do
  code=$(windows_code "\"$setup_w\" /S $ziel")
  [ "$code" = 0 ] || fehler "setup.exe /S $ziel endet mit $code"
  [ -f "$c/Werkstatt/Programme/Dosalix Neu/dosalix.exe" ] || fehler "setup.exe /S $ziel hat nicht in den Ordner installiert"
  [ ! -e "$programm" ] || fehler "setup.exe /S $ziel hat nach Program Files installiert"
  code=$(windows_code '"C:\Werkstatt\Programme\Dosalix Neu\uninstall.exe" /S "_?=C:\Werkstatt\Programme\Dosalix Neu"')
  [ "$code" = 0 ] || fehler "die Deinstallation aus dem Ordner von $ziel endet mit $code"
  warte 60 test ! -e "$c/Werkstatt/Programme" || fehler "der Ordner von $ziel ist nach der Deinstallation noch da"
  warte 60 kopie_fertig || fehler "die Deinstallation endet nicht"
done
nur_die_notiz || fehler "im vorhandenen Ordner: $(ls -A "$c/Werkstatt" | tr '\n' ' ')"
schritt "quoted /D= folders honoured, removed with a quoted _?="

# The Windows Installer package, and one of the next version (the same
# package with its version raised) for the major upgrade.
produkt=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductCode" { print $2 }')
msi_schluessel="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$produkt"
bau=$(cd "$(dirname "$setup")" && pwd)
neu=$WINEPREFIX/neuere-version
mkdir -p "$neu"
perl -pe 's/(define Version = ")(\d+)\.(\d+)\./$1 . $2 . "." . ($3 + 1) . "."/e' "$bau/namen.wxi" >"$neu/namen.wxi"
! cmp -s "$bau/namen.wxi" "$neu/namen.wxi" || fehler "keine Version in $bau/namen.wxi"
# wixl reads files relative to the current folder and looks for an include
# there first: a folder of its own with the build's files linked in.
ln -sfn "$bau/Dosalix" "$neu/Dosalix"
ln -sfn "$bau/nsis" "$neu/nsis"
(cd "$neu" && wixl -a x64 -I "$neu" -D Quelle=Dosalix -D Win64=yes -D Icon=nsis/dosalix.ico \
  -D Pruefung=nsis/msi-pruefung.dll -o "$neu/neuer.msi" "$wurzel/windows/dosalix.wxs" nsis/files.wxs)
[ "$(msiinfo export "$neu/neuer.msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')" = \
  "$(sed -n 's/.*define Version = "\(.*\)".*/\1/p' "$neu/namen.wxi")" ] || fehler "das Paket der nächsten Version hat nicht deren Version"
neuer_w=$(winepath -w "$neu/neuer.msi")
neues_produkt=$(msiinfo export "$neu/neuer.msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductCode" { print $2 }')
neuer_schluessel="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$neues_produkt"

code=$(windows_code "msiexec /i \"$msi_w\" /qn")
[ "$code" = 0 ] || fehler "msiexec /i /qn endet mit $code"
for f in dosalix.exe qt.conf platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
  [ -f "$programm/$f" ] || fehler "$f fehlt nach msiexec /i"
done
[ -n "$(msi_verknuepfung)" ] || fehler "kein Startmenü-Eintrag nach msiexec /i"
[ "$(regwert "$msi_schluessel" DisplayName)" = Dosalix ] || fehler "kein Deinstallationseintrag $produkt nach msiexec /i"
timeout 60 wine start /unix "$(msi_verknuepfung)" || fehler "Start über den Startmenü-Eintrag des Pakets"
warte 60 fenster_da || fehler "kein Hauptfenster nach der Installation mit msiexec"
schritt "installed with msiexec /i /qn, started from its Start-menu entry"

# While it runs, nothing may change: not by removing, not by the next
# version, not by setup.
vorher=$(abbild)
paket_unveraendert() {
  [ "$(abbild)" = "$vorher" ] || fehler "$1 hat Dateien im Programmordner verändert"
  [ -n "$(msi_verknuepfung)" ] || fehler "$1 hat den Startmenü-Eintrag entfernt"
  [ "$(regwert "$msi_schluessel" DisplayName)" = Dosalix ] || fehler "$1 hat den Eintrag des Pakets entfernt"
  [ "$(eintraege)" = 1 ] || fehler "nach $1 $(eintraege) Einträge für Dosalix"
}
code=$(windows_code "msiexec /x \"$msi_w\" /qn")
[ "$code" = $msi_abgelehnt ] || fehler "msiexec /x bei laufendem Dosalix endet mit $code, erwartet $msi_abgelehnt"
paket_unveraendert "msiexec /x bei laufendem Dosalix"
code=$(windows_code "msiexec /i \"$neuer_w\" /qn")
[ "$code" = $msi_abgelehnt ] || fehler "das Paket der nächsten Version bei laufendem Dosalix endet mit $code, erwartet $msi_abgelehnt"
paket_unveraendert "das Paket der nächsten Version bei laufendem Dosalix"
code=$(windows_code "\"$setup_w\" /S")
[ "$code" = $paket_installiert ] || fehler "setup.exe /S über dem Paket endet mit $code, erwartet $paket_installiert"
paket_unveraendert "setup.exe /S über dem Paket"
fenster_da || fehler "Dosalix läuft nach den Versuchen nicht mehr"
schritt "running Dosalix: msiexec /x and the next version end with $msi_abgelehnt, setup.exe with $paket_installiert, nothing changed"

timeout 30 wine taskkill /im dosalix.exe >/dev/null 2>&1 || true
warte 30 beendet || fehler "das Programm endet nicht"
code=$(windows_code "msiexec /i \"$neuer_w\" /qn")
[ "$code" = 0 ] || fehler "das Paket der nächsten Version endet mit $code"
schluessel_weg "$msi_schluessel" || fehler "der Eintrag der alten Version ist nach dem Update noch da"
[ "$(regwert "$neuer_schluessel" DisplayName)" = Dosalix ] || fehler "kein Eintrag der nächsten Version"
[ "$(eintraege)" = 1 ] || fehler "nach dem Update $(eintraege) Einträge für Dosalix"
[ -f "$programm/dosalix.exe" ] || fehler "kein dosalix.exe nach dem Update"
[ -n "$(msi_verknuepfung)" ] || fehler "kein Startmenü-Eintrag nach dem Update"
schritt "the next version's package replaced the installed one (one entry)"

code=$(windows_code "msiexec /x \"$neuer_w\" /qn")
[ "$code" = 0 ] || fehler "msiexec /x /qn endet mit $code"
nichts_installiert || fehler "nach msiexec /x ist noch etwas installiert: $(ls -A "$programm" 2>&1 | tr '\n' ' ') $(msi_verknuepfung), $(eintraege) Einträge"
schluessel_weg 'HKLM\Software\Velmar' || fehler "Registry-Schlüssel des Pakets nach msiexec /x noch da"
schritt "removed with msiexec /x /qn"

# Setup first, then the package: refused, setup's installation stays whole.
code=$(windows_code "\"$setup_w\" /S")
[ "$code" = 0 ] || fehler "setup.exe /S endet mit $code"
vorher=$(abbild)
code=$(windows_code "msiexec /i \"$msi_w\" /qn")
[ "$code" = $msi_abgelehnt ] || fehler "msiexec /i über setup endet mit $code, erwartet $msi_abgelehnt"
[ "$(abbild)" = "$vorher" ] || fehler "msiexec /i über setup hat Dateien im Programmordner verändert"
[ "$(eintraege)" = 1 ] || fehler "nach msiexec /i über setup $(eintraege) Einträge für Dosalix"
[ -z "$(find "$c/users" -path '*Start Menu/Programs/Dosalix.lnk')" ] || fehler "msiexec /i über setup hat einen Startmenü-Eintrag angelegt"
code=$(windows_code "$(regwert "$schluessel" QuietUninstallString)")
[ "$code" = 0 ] || fehler "die Deinstallation endet mit $code"
warte 60 nichts_installiert || fehler "nach der Deinstallation ist noch etwas installiert"
schritt "setup.exe then msiexec /i: refused with $msi_abgelehnt, setup's installation whole, then removed"
