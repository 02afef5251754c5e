#!/usr/bin/env bash
# The installation of Dosalix on Windows, under Wine in a fresh prefix as on a
# workshop PC (scripts/lib/wine.sh): one engine, the Windows Installer package,
# through its two faces, msiexec and setup.exe, which carries it. Tried:
# Windows 7 and 8.1 refused (setup.exe 1150, msiexec 1603); setup.exe's pages
# cancelled (1602), and with their German texts and pictures, into a folder
# with a blank, and "Dosalix starten"; over a running Dosalix setup.exe,
# msiexec /x and the next version refused (1603), nothing changed, said in
# German with pages; the major upgrade in place, to the next version and from
# the previous one (made as the packages before this build were: its files
# replaced by this build's, those of the same version included); /D= bare and
# quoted both ways; setup.exe's log in %TEMP% and where /LOG= says;
# setup.exe /S and msiexec /i, alone and after each other, leave one entry,
# Windows Installer's, which its registered uninstall command removes whole;
# no marker program started from a folder named by _?=, /D=, INSTALLDIR= or as
# the current folder; with DOSALIX_SIGNATUR every signature. Each wait is for
# a condition, bounded. Run by
# scripts/windows-test.sh under scripts/mit-xvfb.sh (pages and program need a
# display):   installer.sh SETUP.EXE PREFIX   (the .msi lies beside SETUP.EXE)
source "$(dirname "$0")/../../scripts/lib/fehler.sh"
source "$(dirname "$0")/../../scripts/lib/wine.sh"
hier=$(cd "$(dirname "$0")" && pwd)
setup=$(realpath "$1")
bau=$(dirname "$setup")
msi=${setup%-setup.exe}.msi
. "$bau/namen.sh"
seiten="$dosalix_produkt $dosalix_version installieren"
zu_alt=1150
abgebrochen=1602
abgelehnt=1603

fehler() { echo "FEHLER: $*" >&2; exit 1; }
schritt() { echo "installer: $* ($((SECONDS - start)) s)"; }
# Polls a condition (a command) until it holds, for at most $1 seconds.
warte() {
  local ende=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $ende ] || return 1
    sleep 0.1
  done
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
setup_w=$(winepath -w "$setup")
msi_w=$(winepath -w "$msi")
msiexec='C:\windows\system32\msiexec.exe'
# setup.exe's log, in %TEMP% or where /LOG= says.
protokoll=$(winepath -u "$(timeout 60 wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')")/dosalix-setup.log
eigenes_protokoll_w='C:\Protokolle\Dosalix Setup.log'
eigenes_protokoll=$c/Protokolle/'Dosalix Setup.log'
msiexec_protokoll_w='C:\Protokolle\dosalix.log'
msiexec_protokoll=$c/Protokolle/dosalix.log
mkdir -p "$c/Protokolle"
eigener_schluessel="HKLM\\Software\\$dosalix_hersteller\\$dosalix_produkt"
# Where Windows Installer registers the upgrade code of an installed Dosalix
# (the detection rule of docs/windows-verteilung.md): the code packed, each
# group's hex digits reversed, the last two groups' bytes each swapped.
gepackt=$(awk -F- '{ r = ""; for (i = 1; i <= 3; i++) for (j = length($i); j > 0; j--) r = r substr($i, j, 1)
  s = $4 $5; for (i = 1; i < length(s); i += 2) r = r substr(s, i + 1, 1) substr(s, i, 1); print r }' \
  <<<"$dosalix_upgrade_code")
upgrade_schluessel="HKLM\\Software\\Classes\\Installer\\UpgradeCodes\\$gepackt"

# Reads and clicks setup's pages (fernbedienung.c); under another name it is
# a marker program.
x86_64-w64-mingw32-gcc-posix -municode -O1 -s "$hier/fernbedienung.c" -o "$WINEPREFIX/fernbedienung.exe" -lgdi32
fern() { timeout 60 wine "$WINEPREFIX/fernbedienung.exe" "$@" 2>/dev/null | tr -d '\r'; }
seite() { fern liste "$seiten"; }
zeigt() { grep -qF -- "$1" <<<"$(seite)"; }
zeigt_nicht() { ! zeigt "$1"; }
klicke() { warte 60 fern klick "$seiten" "$1" || fehler "kein Knopf „$1“: $(seite | tr '\n' '|')"; }
# A page's picture and its file agree in size and mean colour.
bild_stimmt() {
  grep '^Bild ' <<<"$(seite)" | awk -v soll="$(fern mittel "$(winepath -w "$hier/../../windows/$1")")" '
    BEGIN { split(soll, s, " ") }
    $2 == s[2] { d = 0; for (i = 3; i <= 5; i++) d += ($i - s[i]) ^ 2; if (d <= 12) gut = 1 }
    END { exit !gut }' || fehler "die Seite zeigt nicht $1: $(seite | grep Bild)"
}

# Runs a Windows command line as it stands, in the folder $2 (default C:\),
# and leaves its whole exit code in C:\ergebnis.txt (a Unix exit status keeps
# only the lowest 8 bits: 1150 would be 126).
befehlszeile() {
  rm -f "$c/ergebnis.txt"
  printf '@cd /d "%s"\r\n@%s\r\n@>C:\\ergebnis.txt echo %%errorlevel%%\r\n' "${2:-C:\\}" "$1" >"$c/befehl.bat"
  timeout 300 wine cmd /c 'C:\befehl.bat' >/dev/null 2>&1 || true
}
ergebnis() { if [ -f "$c/ergebnis.txt" ]; then tr -d '\r\n ' <"$c/ergebnis.txt"; else echo keins; fi; }
erwarte() {
  local soll=$1
  shift
  befehlszeile "$@"
  [ "$(ergebnis)" = "$soll" ] || fehler "$1 endet mit $(ergebnis), erwartet $soll"
}
# setup.exe with pages in the background, clicked through to "Installieren";
# setup_endet waits for its exit code.
setup_mit_seiten() {
  befehlszeile "\"$setup_w\" $*" &
  setup_pid=$!
  klicke "Weiter >"
  klicke "Installieren"
}
setup_endet() {
  warte 120 test ! -d "/proc/$setup_pid" || fehler "setup.exe endet nicht"
  wait "$setup_pid" || true
  [ "$(ergebnis)" = "$1" ] || fehler "setup.exe mit Seiten endet mit $(ergebnis), erwartet $1"
}
# Setup says $1 in a message box: answered with $2, then setup is closed.
meldet() {
  warte 120 zeigt "$1" || fehler "setup.exe meldet nicht „$1“: $(seite)"
  klicke "$2"
  warte 60 zeigt_nicht "$1" || fehler "die Meldung „$1“ bleibt"
  klicke "Abbrechen"
  setup_endet $abgelehnt
}

regwert() { timeout 60 wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 \+REG_[A-Z_]\+ \+//p"; }
# (The maker's name is not ASCII: Wine reads the command line as UTF-8.)
schluessel_da() { LC_CTYPE=C.UTF-8 timeout 60 wine reg query "$1" >/dev/null 2>&1; }
# The uninstall keys of the entries "Apps & Features" shows for Dosalix.
eintraege() {
  timeout 60 wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    tr -d '\r' | awk '/^HKEY/ { k = $0 } /^ *DisplayName +REG_SZ +Dosalix$/ { print k }'
}
# Windows puts a per-machine package's Start-menu entry into the Start menu of
# all users; Wine's Windows Installer into the installing user's.
verknuepfung() { find "$c/ProgramData" "$c/users" -path '*Start Menu/Programs/Dosalix.lnk' 2>/dev/null | sed -n 1p; }
# One entry, Windows Installer's, for Dosalix in folder $1, nothing of setup's.
ein_eintrag() {
  eintrag=$(eintraege)
  [ -n "$eintrag" ] && [ "$(wc -l <<<"$eintrag")" = 1 ] || fehler "$2: Einträge für Dosalix: $(echo $eintrag)"
  [ "$(regwert "$eintrag" WindowsInstaller)" = 0x1 ] || fehler "$2: der Eintrag ist nicht der von Windows Installer"
  grep -qi '^MsiExec.exe /X{' <<<"$(regwert "$eintrag" UninstallString)" || fehler "$2: UninstallString falsch"
  [ "$(regwert "$eintrag" InstallLocation)" = "$(winepath -w "$1")\\" ] || fehler "$2: InstallLocation falsch"
  [ -f "$1/dosalix.exe" ] && [ -f "$1/platforms/qwindows.dll" ] || fehler "$2: kein Dosalix in $1"
  [ -z "$(find "$1" -iname '*uninst*' -o -iname 'entfernen*')" ] || fehler "$2: ein Deinstallationsprogramm in $1"
  [ -n "$(verknuepfung)" ] || fehler "$2: kein Startmenü-Eintrag"
  schluessel_da "$eigener_schluessel" || fehler "$2: kein Schlüssel $eigener_schluessel"
  schluessel_da "$upgrade_schluessel" || fehler "$2: kein Schlüssel $upgrade_schluessel"
}
# Removes Dosalix silently with the uninstall command registered in $eintrag.
entferne() {
  erwarte 0 "$(regwert "$eintrag" UninstallString) /qn"
  nichts_installiert || fehler "nach $1 und der Deinstallation ist noch etwas da"
  [ "$(ls -A "$c/Werkstatt")" = notiz.txt ] || fehler "die Deinstallation hat C:\\Werkstatt verändert"
}
nichts_installiert() {
  [ ! -e "$standard" ] && [ ! -e "$werkstatt" ] && [ -z "$(verknuepfung)$(eintraege)" ] &&
    ! schluessel_da "$eigener_schluessel" && ! schluessel_da "$upgrade_schluessel"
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
fenster() { xdotool search --onlyvisible --name "^$dosalix_titel\$" 2>/dev/null | sed -n 1p || true; }
fenster_da() { test -n "$(fenster)"; }
masse() { xwininfo -id "$(fenster)" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
masse_stimmt() { test "$(masse)" = 313x579; }
# Dosalix's main window appears, at its designed client size once started up.
hauptfenster() {
  warte 60 fenster_da || fehler "kein Hauptfenster \"$dosalix_titel\" nach $1"
  warte 20 masse_stimmt || fehler "Hauptfenster ist $(masse) Pixel groß, erwartet 313x579"
}
beende_dosalix() {
  timeout 30 wine taskkill /im dosalix.exe >/dev/null 2>&1 || true
  warte 30 beendet || fehler "Dosalix endet nicht"
}

# A package of another version, $2, made from the program folder $3 into
# $1/paket.msi with that version's product code (CMakeLists.txt). wixl looks
# for an include in the current folder first: a folder of its own with the
# build's files linked in.
paket_der_version() {
  local ordner=$1 version=$2
  mkdir -p "$ordner"
  ln -sfn "$3" "$ordner/Dosalix"
  ln -sfn "$bau/paket" "$ordner/paket"
  printf 'string(UUID u NAMESPACE %s NAME %s TYPE SHA1 UPPER)\nmessage("${u}")\n' \
    "$dosalix_upgrade_code" "$version" >"$ordner/code.cmake"
  sed -e "s/\(Version = \"\)[^\"]*/\1$version/" \
    -e "s/\(ProduktCode = \"\)[^\"]*/\1$(cmake -P "$ordner/code.cmake" 2>&1)/" \
    "$bau/namen.wxi" >"$ordner/namen.wxi"
  (cd "$ordner" && wixl -a x64 -I "$ordner" -D Quelle=Dosalix -D Win64=yes -D Icon=paket/dosalix.ico \
    -D Pruefung=paket/msi-pruefung.dll -o "$ordner/paket.msi" "$hier/../../windows/dosalix.wxs" paket/files.wxs)
  [ "$(msiinfo export "$ordner/paket.msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')" = \
    "$version" ] || fehler "das Paket der Version $version hat nicht deren Version"
}
# The next version, finished as the build's package is.
neu=$WINEPREFIX/neuere-version
neue_version=$(awk -F. '{ print $1 "." $2 + 1 "." $3 }' <<<"$dosalix_msi_version")
paket_der_version "$neu" "$neue_version" "$bau/Dosalix"
/usr/bin/python3 "$hier/../../windows/msi-nachbessern.py" "$neu/paket.msi" "$bau/paket/files.wxs" "$bau/Dosalix" \
  "{$(tr a-z A-Z </proc/sys/kernel/random/uuid)}"
neuer_w=$(winepath -w "$neu/paket.msi")
# The previous version, made as the packages before this build were, by wixl
# alone (no file versions, the summary's text in UTF-8). Its dosalix.exe and
# Qt6Core.dll differ from this build's and carry the same versions, as a Qt
# DLL rebuilt with a fix keeps Qt's version.
alt=$WINEPREFIX/fruehere-version
alte_version=$(awk -F. '{ print $1 - 1 "." $2 "." $3 }' <<<"$dosalix_msi_version")
geaendert=(dosalix.exe Qt6Core.dll)
mkdir -p "$alt"
cp -al "$bau/Dosalix" "$alt/programm"
for datei in "${geaendert[@]}"; do
  rm "$alt/programm/$datei"
  { cat "$bau/Dosalix/$datei"; printf 'frueher'; } >"$alt/programm/$datei"
done
paket_der_version "$alt" "$alte_version" "$alt/programm"
alter_w=$(winepath -w "$alt/paket.msi")
# A folder that was there before, with a file of its own.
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

# Cancelled on its pages, setup ends as msiexec does.
befehlszeile "\"$setup_w\"" &
setup_pid=$!
warte 60 zeigt "Willkommen" || fehler "keine Willkommensseite"
klicke "Abbrechen"
klicke "Ja"
setup_endet $abgebrochen
nichts_installiert || fehler "nach dem Abbruch ist etwas installiert"
schritt "setup.exe cancelled on its pages: $abgebrochen, nothing installed"

befehlszeile "\"$setup_w\" \"/D=$werkstatt_w\"" &
setup_pid=$!
warte 60 zeigt "Willkommen" || fehler "keine Willkommensseite"
zeigt "Dosalix $dosalix_version" || fehler "die Willkommensseite nennt nicht Dosalix $dosalix_version: $(seite)"
bild_stimmt willkommen.bmp
klicke "Weiter >"
warte 60 zeigt "Zielverzeichnis auswählen" || fehler "keine Seite für den Ordner: $(seite)"
zeigt "Edit 1019 $werkstatt_w" || fehler "die Ordnerseite zeigt nicht $werkstatt_w: $(seite | grep Edit)"
bild_stimmt kopf.bmp
klicke "Installieren"
warte 120 zeigt "Dosalix starten" || fehler "keine letzte Seite mit „Dosalix starten“: $(seite)"
bild_stimmt willkommen.bmp
klicke "Fertigstellen"
setup_endet 0
hauptfenster "„Dosalix starten“"
ein_eintrag "$werkstatt" "setup.exe mit Seiten"
schritt "setup.exe with pages: German pages with their pictures, installed into $werkstatt_w, Dosalix started"

if [ -n "${DOSALIX_SIGNATUR:-}" ]; then
  # Trusted: the system's certificate authorities and the certificates in the
  # signing file (a throwaway certificate is its own issuer).
  vertraut=$WINEPREFIX/vertraut.pem
  { cat /etc/ssl/certs/ca-certificates.crt
    openssl pkcs12 -in "$DOSALIX_SIGNATUR" -nokeys -passin env:DOSALIX_SIGNATUR_KENNWORT; } >"$vertraut"
  # Windows Installer keeps the package it installed: the one setup.exe carries.
  [ -n "$(find "$c/windows/Installer" -maxdepth 1 -iname '*.msi' -exec cmp -s "$msi" {} \; -print -quit)" ] ||
    fehler "setup.exe hat nicht das Paket $msi installiert"
  for datei in "$werkstatt/dosalix.exe" "$bau/paket/msi-pruefung.dll" "$msi" "$setup"; do
    pruefung=$(osslsigncode verify -CAfile "$vertraut" -in "$datei" 2>&1) ||
      fehler "die Signatur von $datei ist nicht gültig: $(tail -n 3 <<<"$pruefung" | tr '\n' ' ')"
  done
  schritt "signatures verified: dosalix.exe, msi-pruefung.dll, the .msi (the one setup.exe carries), setup.exe"
fi

# While Dosalix runs nothing changes: every file and folder with inode, change
# time and size, the entries, the Start-menu entry.
zustand() { (cd "$werkstatt" && find . -printf '%i %C@ %s %p\n' | sort -k4); eintraege; verknuepfung; }
vorher=$(zustand)
for befehl in "\"$setup_w\" /S" "$msiexec /x \"$msi_w\" /qn" "$msiexec /i \"$neuer_w\" /qn"; do
  erwarte $abgelehnt "$befehl"
  [ "$(zustand)" = "$vorher" ] || fehler "$befehl hat bei laufendem Dosalix etwas verändert"
done
setup_mit_seiten
meldet "Dosalix läuft noch." "Abbrechen"
[ "$(zustand)" = "$vorher" ] || fehler "setup.exe mit Seiten hat bei laufendem Dosalix etwas verändert"
fenster_da || fehler "Dosalix läuft nach den Versuchen nicht mehr"
schritt "running Dosalix: setup.exe, msiexec /x and the next version end with $abgelehnt, nothing changed; with pages: „Dosalix läuft noch.“"

# Ended as docs/windows-verteilung.md says, the update goes through.
erwarte 0 "taskkill /IM dosalix.exe /F"
warte 30 beendet || fehler "Dosalix endet nicht nach taskkill /IM dosalix.exe /F"
erwarte 0 "$msiexec /i \"$neuer_w\" /qn /norestart"
ein_eintrag "$werkstatt" "das Paket der nächsten Version"
[ "$(regwert "$eintrag" DisplayVersion)" = "$neue_version" ] || fehler "der Eintrag ist nicht der der nächsten Version"
# (Not tried: this version's setup.exe over the next one. Wine's Windows
# Installer does not always find the next version's upgrade code after the
# upgrade, and then installs this one beside it.)
entferne "der nächsten Version"
schritt "the next version replaced it in its folder (one entry); removed"

for ordner in "/D=$werkstatt_w" "\"/D=$werkstatt_w\"" "/D=\"$werkstatt_w\""; do
  erwarte 0 "\"$setup_w\" /S $ordner"
  ein_eintrag "$werkstatt" "setup.exe /S $ordner"
  entferne "setup.exe /S $ordner"
done
schritt "setup.exe /S with /D= bare, quoted and with the folder quoted"

# An update over the previous version in its folder: one entry, the folder's
# files exactly this build's, the changed ones of the same version included;
# Windows Installer's log in %TEMP%\dosalix-setup.log.
erwarte 0 "$msiexec /i \"$alter_w\" INSTALLDIR=\"$werkstatt_w\" /qn"
ein_eintrag "$werkstatt" "der früheren Version"
[ "$(regwert "$eintrag" DisplayVersion)" = "$alte_version" ] || fehler "der Eintrag ist nicht der der früheren Version"
rm -f "$protokoll"
erwarte 0 "\"$setup_w\" /S"
ein_eintrag "$werkstatt" "dem Update über die frühere Version"
[ "$(regwert "$eintrag" DisplayVersion)" = "$dosalix_msi_version" ] || fehler "nach dem Update ist nicht diese Version eingetragen"
unterschied=$(diff -rq "$bau/Dosalix" "$werkstatt" 2>&1) || fehler "nach dem Update: $unterschied"
[ -s "$protokoll" ] || fehler "setup.exe hat kein Protokoll in %TEMP%\\dosalix-setup.log geschrieben"
entferne "dem Update über die frühere Version"
schritt "update over the previous version ($alte_version): one entry, in its folder, every file this build's; log in %TEMP%"

erwarte 0 "\"$setup_w\" /S \"/LOG=$eigenes_protokoll_w\""
ein_eintrag "$standard" "setup.exe /S"
[ -s "$eigenes_protokoll" ] || fehler "setup.exe hat kein Protokoll in $eigenes_protokoll_w geschrieben"
erwarte 0 "$msiexec /i \"$msi_w\" /qn"
ein_eintrag "$standard" "setup.exe /S, dann msiexec /i"
timeout 60 wine start /unix "$(verknuepfung)" || fehler "Start über das Startmenü"
hauptfenster "dem Start über das Startmenü"
beende_dosalix
entferne "setup.exe /S und msiexec /i"
erwarte 0 "$msiexec /i \"$msi_w\" /qn /norestart /l*v \"$msiexec_protokoll_w\""
ein_eintrag "$standard" "msiexec /i"
[ -s "$msiexec_protokoll" ] || fehler "msiexec hat kein Protokoll in $msiexec_protokoll_w geschrieben"
rm "$eigenes_protokoll"
erwarte 0 "\"$setup_w\" /S /LOG=\"$eigenes_protokoll_w\""
ein_eintrag "$standard" "msiexec /i, dann setup.exe /S"
[ -s "$eigenes_protokoll" ] || fehler "setup.exe hat kein Protokoll in $eigenes_protokoll_w geschrieben (/LOG=\"…\")"
erwarte 0 "$msiexec /x \"$msi_w\" /qn /norestart"
nichts_installiert || fehler "nach msiexec /x ist noch etwas da"
schritt "setup.exe /S and msiexec /i /qn /norestart, alone and after each other: one entry; started from the Start menu; logs where /LOG= and /l*v say; msiexec /x"

# Marker programs named as every program the installation starts or started
# once, in a folder users can write to; every command runs in it.
mkdir -p "$c/users/Public/Marke"
for name in msiexec explorer dosalix setup uninstall entfernen cmd; do
  cp "$WINEPREFIX/fernbedienung.exe" "$c/users/Public/Marke/$name.exe"
done
erwarte 0 "\"$setup_w\" /S \"_?=$marke_w\"" "$marke_w"
erwarte 0 "\"$setup_w\" /S /D=$marke_w" "$marke_w"
erwarte 0 "$msiexec /i \"$msi_w\" INSTALLDIR=\"$marke_w\" /qn" "$marke_w"
# With pages, "Dosalix starten" starts the installed Dosalix.
setup_mit_seiten "/D=$marke_w"
klicke "Fertigstellen"
setup_endet 0
hauptfenster "„Dosalix starten“ mit /D=$marke_w"
laeuft 'Program Files\\Dosalix\\dosalix\.exe' || fehler "„Dosalix starten“ hat nicht das installierte Dosalix gestartet"
beende_dosalix
ein_eintrag "$standard" "den Aufrufen mit $marke_w"
entferne "den Aufrufen mit $marke_w"
[ ! -e "$c/gestartet.txt" ] || fehler "gestartet: $(iconv -f UTF-16LE -t UTF-8 "$c/gestartet.txt")"
schritt "no marker program started from a folder named by _?=, /D=, INSTALLDIR= or the current folder"
