; setup.exe, the German face of Dosalix's Windows Installer package
; (dosalix.wxs), made by scripts/windows.sh:
;   makensis -DPRODUCT=<name> -DVERSION=<version> -DPUBLISHER=<maker>
;            -DLAUFMARKE=<mark> -DUPGRADE_CODE=<code> -DMSI_VERSION=<version>
;            -DWINDOWS_BUILD=<build> -DMSI=<.msi> -DGROESSE_KB=<installed size>
;            -DOUTFILE=<setup.exe> dosalix.nsi
; (the values of CMakeLists.txt, from the build's namen.sh).
;
; Setup carries the package and hands the installation to Windows Installer,
;   <System32>\msiexec.exe /i <package> INSTALLDIR="<folder>" /qn /norestart
;                          /l*v "<log>"
; which installs, registers ("Apps & Features"), updates and removes Dosalix
; and writes its verbose log to %TEMP%\dosalix-setup.log of the account setup
; runs as, or to the file /LOG=<file> names. Apart from the log, setup
; writes neither files nor registry values of its own and has no uninstaller.
; It ends with msiexec's exit code; it refuses only a Windows older than Windows 10
; version 1809 itself, before anything else (1150, Windows' "the program
; requires a newer version of Windows"); cancelled on its pages it ends with
; 1602, as msiexec does.
;
; With pages (welcome, folder, progress, finish) it says in German why Windows
; Installer refused, and offers to try again where that can help; the finish
; page starts Dosalix as the logged-in user. "setup.exe /S" shows nothing.
; /D=<folder> (last) picks the folder, and so do the forms deployment tools
; write, "/D=<folder>" and /D="<folder>"; /LOG=<file> (also quoted either way)
; the log.

Unicode true
; A 64-bit setup: it starts the 64-bit msiexec and sees the 64-bit registry
; view; a 32-bit one does not start on a 64-bit-only Wine.
Target amd64-unicode
SetCompressor /SOLID lzma
; The files carried (the package, the pages' pictures) without their times:
; the same package gives the same setup.exe.
SetDateSave off
RequestExecutionLevel admin
; Sharp pages at every display scale: Windows lays the dialogs out for each
; monitor's scale instead of stretching a 96-dpi bitmap of them. (Windows 10
; 1703 and later read the second line; earlier ones the first.)
ManifestDPIAware true
ManifestDPIAwareness PerMonitorV2,System

; The value the package writes: the folder it installed Dosalix into.
!define SCHLUESSEL "Software\${PUBLISHER}\${PRODUCT}"
!define ZU_ALT 1150
; Windows Installer's codes: "could not be started", "cancelled by the user",
; "failed", "another installation is running", "restart needed".
!define MSI_FEHLT 1601
!define MSI_ABGEBROCHEN 1602
!define MSI_GESCHEITERT 1603
!define MSI_BESCHAEFTIGT 1618
!define MSI_NEUSTART 3010

Name "${PRODUCT} ${VERSION}"
Caption "${PRODUCT} ${VERSION} installieren"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${SCHLUESSEL}" "Programmordner"
ShowInstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1031 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "© 2013 ${PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinVer.nsh"
!include "WordFunc.nsh"
!include "x64.nsh"

!define MUI_ICON "${__FILEDIR__}\dosalix.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}\willkommen.bmp"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${__FILEDIR__}\kopf.bmp"
!define MUI_ABORTWARNING
!define MUI_CUSTOMFUNCTION_ABORT Abgebrochen
; Modern UI gives every page the subtitle " ", which leaves a blank at the end
; of the window title; each page sets the title anew when it is shown.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titel
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titel
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titel
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "${PRODUCT} starten"
!define MUI_FINISHPAGE_RUN_FUNCTION StarteAlsBenutzer
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titel
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_LANGUAGE "German"

; Windows Installer's verbose log.
Var Protokoll

Function Abgebrochen
  SetErrorLevel ${MSI_ABGEBROCHEN}
FunctionEnd

Function Titel
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${PRODUCT} ${VERSION} installieren"
FunctionEnd

Function .onInit
  SetShellVarContext all
  ${If} ${RunningX64}
  ${AndIf} ${AtLeastBuild} ${WINDOWS_BUILD}
    Call NimmGequotetenOrdner
    Call NimmProtokoll
    Return
  ${EndIf}
  MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} benötigt Windows 10 (Version 1809) oder neuer in der 64-Bit-Ausgabe.$\r$\n$\r$\nAuf diesem Computer läuft eine ältere Windows-Version. Es wurde nichts installiert." /SD IDOK
  SetErrorLevel ${ZU_ALT}
  Quit
FunctionEnd

; Setup reads /D= only bare and last. Deployment tools quote an argument with
; blanks, "/D=C:\Werkstatt\Dosalix Neu", which setup would pass over, or
; quote the folder, /D="C:\Werkstatt\Dosalix Neu", which it would take with
; its quotes, find invalid and replace by the default. Both name the folder,
; so both are honoured: read from the command line as Windows has it (setup
; cuts a bare /D= off $CMDLINE).
Function NimmGequotetenOrdner
  System::Call 'kernel32::GetCommandLineW() w.R0'
  StrLen $R1 $R0
  StrCpy $R2 0
  ${DoWhile} $R2 < $R1
    StrCpy $R3 $R0 4 $R2
    StrCpy $R4 $R0 5 $R2
    ${If} $R3 == '"/D='
      IntOp $R2 $R2 + 4
    ${ElseIf} $R4 == ' /D="'
      IntOp $R2 $R2 + 5
    ${Else}
      IntOp $R2 $R2 + 1
      ${Continue}
    ${EndIf}
    ; The folder, up to the closing quote.
    StrCpy $R3 $R0 "" $R2
    StrCpy $R4 0
    ${Do}
      StrCpy $R5 $R3 1 $R4
      ${If} $R5 == '"'
      ${OrIf} $R5 == ""
        ${Break}
      ${EndIf}
      IntOp $R4 $R4 + 1
    ${Loop}
    StrCpy $INSTDIR $R3 $R4
    ${Break}
  ${Loop}
FunctionEnd

; The log: /LOG=<file>, /LOG="<file>" or "/LOG=<file>" (as deployment tools
; quote an argument with blanks), else %TEMP%\dosalix-setup.log.
Function NimmProtokoll
  StrCpy $Protokoll "$TEMP\dosalix-setup.log"
  StrLen $R1 $CMDLINE
  StrCpy $R2 0
  ${DoWhile} $R2 < $R1
    StrCpy $R3 $CMDLINE 6 $R2
    ${If} $R3 == ' /LOG='
    ${OrIf} $R3 == '"/LOG='
      ${Break}
    ${EndIf}
    IntOp $R2 $R2 + 1
  ${Loop}
  ${IfThen} $R2 >= $R1 ${|} Return ${|}
  ; The file, up to the closing quote, or up to the next blank when bare.
  StrCpy $R4 $R3 1
  IntOp $R2 $R2 + 6
  StrCpy $R3 $CMDLINE "" $R2
  ${If} $R4 != '"'
    StrCpy $R5 $R3 1
    ${If} $R5 == '"'
      StrCpy $R4 '"'
      StrCpy $R3 $R3 "" 1
    ${EndIf}
  ${EndIf}
  StrCpy $R6 0
  ${Do}
    StrCpy $R5 $R3 1 $R6
    ${If} $R5 == $R4
    ${OrIf} $R5 == ""
      ${Break}
    ${EndIf}
    IntOp $R6 $R6 + 1
  ${Loop}
  StrCpy $R3 $R3 $R6
  ${IfThen} $R3 != "" ${|} StrCpy $Protokoll $R3 ${|}
FunctionEnd

; $R0 := why Windows Installer ended with the code in $0, for the user, and
; $R1 := 1 when trying again can help.
Function Erklaere
  StrCpy $R1 0
  StrCpy $R0 "Windows Installer hat ${PRODUCT} nicht installiert (Fehler $0). Es wurde nichts geändert."
  ${If} $0 = ${MSI_BESCHAEFTIGT}
    StrCpy $R0 "Auf diesem Computer läuft gerade eine andere Installation.$\r$\n$\r$\nBitte warten Sie, bis sie beendet ist, und klicken Sie dann auf „Wiederholen“. Mit „Abbrechen“ bleibt alles, wie es ist."
    StrCpy $R1 1
  ${ElseIf} $0 = ${MSI_GESCHEITERT}
    ; The package's own checks: a running Dosalix holds its mark (see
    ; msi-pruefung.cpp); a mark of another user's Dosalix may be closed to us.
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${LAUFMARKE}") p.R2 ?e'
    Pop $R3
    ${If} $R2 P<> 0
    ${OrIf} $R3 = 5
      System::Call 'kernel32::CloseHandle(p R2)'
      StrCpy $R0 "${PRODUCT} läuft noch.$\r$\n$\r$\nBitte beenden Sie ${PRODUCT} (auch bei anderen angemeldeten Benutzern) und klicken Sie dann auf „Wiederholen“. Mit „Abbrechen“ bleibt alles, wie es ist."
      StrCpy $R1 1
      Return
    ${EndIf}
    ; A later version installed.
    System::Call 'msi::MsiEnumRelatedProductsW(w "{${UPGRADE_CODE}}", i 0, i 0, w .R2) i.R3'
    ${If} $R3 = 0
      System::Call 'msi::MsiGetProductInfoW(w R2, w "VersionString", w .R4, *i ${NSIS_MAX_STRLEN}) i.R3'
      ${VersionCompare} $R4 "${MSI_VERSION}" $R5
      ${If} $R3 = 0
      ${AndIf} $R5 = 1
        StrCpy $R0 "Eine neuere Version von ${PRODUCT} ist bereits installiert. Es wurde nichts geändert."
      ${EndIf}
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Dosalix"
  SectionIn RO
  ; What the folder page asks for: the installed program besides the package.
  AddSize ${GROESSE_KB}
  File "/oname=$PLUGINSDIR\dosalix.msi" "${MSI}"
  ${Do}
    DetailPrint "Windows Installer installiert ${PRODUCT} ${VERSION} …"
    SetDetailsPrint none
    ClearErrors
    ExecWait '"$SYSDIR\msiexec.exe" /i "$PLUGINSDIR\dosalix.msi" INSTALLDIR="$INSTDIR" /qn /norestart /l*v "$Protokoll"' $0
    SetDetailsPrint both
    ${IfThen} ${Errors} ${|} StrCpy $0 ${MSI_FEHLT} ${|}
    ${If} $0 = 0
    ${OrIf} $0 = ${MSI_NEUSTART}
      ${Break}
    ${EndIf}
    Call Erklaere
    ${If} $R1 = 1
      ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R0" /SD IDCANCEL IDRETRY`
        ${Continue}
      ${EndIf}
    ${Else}
      MessageBox MB_OK|MB_ICONSTOP "$R0" /SD IDOK
    ${EndIf}
    SetErrorLevel $0
    Abort
  ${Loop}
  SetErrorLevel $0
  ${IfThen} $0 = ${MSI_NEUSTART} ${|} SetRebootFlag true ${|}
SectionEnd

; Setup runs as the administrator; Dosalix is started as the user who is
; logged in, with that user's settings: an elevated process that starts
; explorer.exe with a program's path hands it to the Explorer already running
; on the desktop. The folder is the one Windows Installer wrote into the
; machine's registry, where only administrators write.
Function StarteAlsBenutzer
  ReadRegStr $R0 HKLM "${SCHLUESSEL}" "Programmordner"
  ${If} $R0 != ""
    Exec '"$WINDIR\explorer.exe" "$R0dosalix.exe"'
  ${EndIf}
FunctionEnd
