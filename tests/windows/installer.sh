#!/usr/bin/env bash
# The Windows installer and the Windows Installer package under Wine, as on a
# workshop PC, in a fresh Wine prefix (scripts/lib/wine.sh):
#   - setup.exe /S installs (program folder, Start-menu entry, uninstaller's
#     registry entry); Dosalix starts from the Start menu and its main window
#     appears with its title and designed client size (4695 x 8685 twips,
#     313 x 579 pixels after start-up);
#   - while it runs, a silent update and a silent uninstall (both forms) end
#     with exit code 32 and leave every file, the Start-menu entry and the
#     registry as they were;
#   - once it has ended, the update replaces every file and the uninstall
#     removes everything;
#   - an install into a new nested folder (/D=) is removed with the folders
#     setup created, never with a folder that was there before or holds other
#     files;
#   - the .msi beside setup.exe installs and is removed with msiexec /qn.
# Every wait is bounded. Run by scripts/windows-test.sh under
# scripts/mit-xvfb.sh (the program's window needs an X display).
#
#   installer.sh SETUP.EXE PREFIX      (the .msi is found beside SETUP.EXE)
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
source "$(dirname "$0")/../../scripts/lib/wine.sh"
setup=$1
msi=${setup%-setup.exe}.msi
# The build's names (scripts/windows.sh puts setup.exe into the build folder).
. "$(dirname "$setup")/namen.sh"
titel=$dosalix_titel
groesse=313x579
# Exit code of setup and uninstaller when Dosalix runs (nothing changed).
in_benutzung=32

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
befehlszeile() {
  printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$1" >"$c/befehl.bat"
  timeout 120 wine cmd /c 'C:\befehl.bat'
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

timeout 120 wine "$setup" /S || fehler "setup.exe /S ist gescheitert"
[ -f "$programm/dosalix.exe" ] || fehler "kein dosalix.exe in Program Files"
[ -f "$programm/platforms/qwindows.dll" ] || fehler "kein Plattform-Plugin"
[ -f "$verknuepfung" ] || fehler "kein Eintrag im Startmenü"
grep -qi 'uninstall.exe' <<<"$(regwert "$schluessel" UninstallString)" ||
  fehler "kein Deinstallationseintrag in der Registry"
version=$(regwert "$schluessel" DisplayVersion)
# The registered silent uninstall: waits, and hands back the exit code.
leise=$(regwert "$schluessel" QuietUninstallString)
[ "$leise" = '"C:\Program Files\Dosalix\uninstall.exe" /S _?=C:\Program Files\Dosalix' ] ||
  fehler "QuietUninstallString ist $leise"
schritt "installed silently"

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
timeout 60 wine "$programm/uninstall.exe" /S || fehler "uninstall.exe /S startet nicht"
warte 60 kopie_fertig || fehler "die Deinstallation endet nicht"
unveraendert "die Deinstallation"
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

# The Windows Installer package.
produkt=$(msiinfo export "$msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductCode" { print $2 }')
msi_schluessel="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$produkt"
timeout 300 wine msiexec /i "$(winepath -w "$msi")" /qn || fehler "msiexec /i /qn ist gescheitert"
for f in dosalix.exe qt.conf platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
  [ -f "$programm/$f" ] || fehler "$f fehlt nach msiexec /i"
done
# Windows puts a per-machine package's entry into the Start menu of all users;
# Wine's Windows Installer into the installing user's.
msi_verknuepfung() { find "$c/ProgramData" "$c/users" -path '*Start Menu/Programs/Dosalix.lnk' 2>/dev/null | sed -n 1p; }
[ -n "$(msi_verknuepfung)" ] || fehler "kein Startmenü-Eintrag nach msiexec /i"
[ "$(regwert "$msi_schluessel" DisplayName)" = Dosalix ] || fehler "kein Deinstallationseintrag $produkt nach msiexec /i"
timeout 60 wine start /unix "$(msi_verknuepfung)" || fehler "Start über den Startmenü-Eintrag des Pakets"
warte 60 fenster_da || fehler "kein Hauptfenster nach der Installation mit msiexec"
timeout 30 wine taskkill /im dosalix.exe >/dev/null 2>&1 || true
warte 30 beendet || fehler "das Programm endet nicht"
schritt "installed with msiexec /i /qn, started from its Start-menu entry"

timeout 300 wine msiexec /x "$(winepath -w "$msi")" /qn || fehler "msiexec /x /qn ist gescheitert"
[ ! -e "$programm" ] || fehler "Programmordner nach msiexec /x noch da: $(ls -A "$programm")"
[ -z "$(msi_verknuepfung)" ] || fehler "Startmenü-Eintrag nach msiexec /x noch da"
schluessel_weg "$msi_schluessel" || fehler "Deinstallationseintrag nach msiexec /x noch da"
schluessel_weg 'HKLM\Software\Velmar' || fehler "Registry-Schlüssel des Pakets nach msiexec /x noch da"
schritt "removed with msiexec /x /qn"
