; The Windows installer of Dosalix, made by scripts/windows.sh:
;   makensis -DPRODUCT=<name> -DVERSION=<version> -DPUBLISHER=<maker>
;            -DLAUFMARKE=<mark> -DOUTFILE=<setup.exe> -DSIZE_KB=<size>
;            -DINSTALL_LIST=<file> -DFILE_LIST=<file> -DEARLIER_LIST=<file>
;            -DFOLDER_LIST=<file> -DUPGRADE_CODE=<code> -DWINDOWS_BUILD=<build>
;            -DENTFERNER=<uninstall.exe> [-DSIGNIERE=<command>] dosalix.nsi
; The names, the version and the mark a running Dosalix holds
; (ui/platform/laufmarke.h) are those of CMakeLists.txt, from the build's
; namen.sh.
; Installs for all users into Program Files, with a Start-menu entry and an
; uninstaller registered with Windows. "setup.exe /S" installs silently,
; "uninstall.exe /S" removes silently; /D=<folder> (last) picks the folder, and
; so do the forms deployment tools write, "/D=<folder>" and /D="<folder>".
;
; The uninstaller is entfernen.exe; uninstall.exe (windows/entferner.cpp)
; starts it in place with a bare "_?=<folder>" last, whatever form its own
; command line had, waits for it and ends with its exit code.
;
; Setup refuses before it changes anything, with a message (with pages) or an
; exit code (silently):
; - 1150 (Windows' "the program requires a newer version of Windows") on a
;   Windows older than Windows 10 version 1809 (build WINDOWS_BUILD), which
;   the program's Qt needs;
; - 1638 (Windows Installer's "another version of this product is already
;   installed") when the Windows Installer package (windows/dosalix.wxs,
;   UPGRADE_CODE) installed Dosalix: one PC has one installation of it;
; - 32 while Dosalix runs (below).
;
; Neither setup nor uninstaller ever stops halfway:
; - Before they touch anything they make sure that no Dosalix runs (the mark
;   the program holds, see ui/platform/laufmarke.h) and that no other program
;   holds one of the files. With pages they ask to close it and retry; silently
;   they change nothing and end with exit code 32 (Windows' "the file is being
;   used by another process").
; - Setup unpacks the new files into a folder of their own first, then moves
;   the old files aside and the new ones in. A move that fails undoes every move
;   before it, so an update replaces every file or none.
; - The uninstaller moves its files aside before it removes anything and
;   removes exactly what setup installed: the files, the Start-menu entry, the
;   registry key, and the folders setup created, if they are empty then.
;
; The lists come from the program folder: FILE_LIST names each file once as
;   ${Datei} "platforms\qwindows.dll"
; EARLIER_LIST the files earlier builds installed and this one does not,
; FOLDER_LIST the subfolders, deepest first, as ${Ordner} "platforms".

Unicode true
; A 64-bit installer: a 32-bit one neither writes the 64-bit registry view
; nor starts on a 64-bit-only Wine.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
; A file that cannot be written ends the installation (and undoes it, see
; .onInstFailed) instead of being skipped.
AllowSkipFiles off

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; The exit code when Dosalix runs or a file is in use: nothing was changed.
!define IN_BENUTZUNG 32
; The exit codes when setup refuses to install (see above).
!define ZU_ALT 1150
!define PAKET_INSTALLIERT 1638
; Beside the installed files while setup or uninstaller work: the new files
; before they move in, the old ones after they moved out.
!define NEU ".dosalix-neu"
!define ALT ".dosalix-alt"

Name "${PRODUCT} ${VERSION}"
; The titles; the pages set them again (Titel, un.Titel).
Caption "${PRODUCT} ${VERSION} installieren"
UninstallCaption "${PRODUCT} ${VERSION} entfernen"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1031 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1031 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1031 "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1031 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1031 "LegalCopyright" "© 2013 ${PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WinVer.nsh"
!include "x64.nsh"

; With SIGNIERE (scripts/signiere.sh), the uninstaller is signed as it is
; written into setup; setup.exe itself is signed by scripts/windows.sh.
!ifdef SIGNIERE
  !uninstfinalize `${SIGNIERE} "%1"`
!endif

!define MUI_ICON "${__FILEDIR__}\dosalix.ico"
!define MUI_UNICON "${__FILEDIR__}\dosalix.ico"
!define MUI_WELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}\willkommen.bmp"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${__FILEDIR__}\willkommen.bmp"
!define MUI_HEADERIMAGE
!define MUI_HEADERIMAGE_RIGHT
!define MUI_HEADERIMAGE_BITMAP "${__FILEDIR__}\kopf.bmp"
!define MUI_HEADERIMAGE_UNBITMAP "${__FILEDIR__}\kopf.bmp"
!define MUI_ABORTWARNING
; Modern UI gives every page the subtitle " ", which leaves a blank at the end
; of the window title; each page sets the title anew when it is shown.
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titel
!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titel
!insertmacro MUI_PAGE_DIRECTORY
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titel
!insertmacro MUI_PAGE_INSTFILES
; Setup runs as the administrator; Dosalix is started as the user who is
; logged in, with that user's default printer (see StarteAlsBenutzer).
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StarteAlsBenutzer
!define MUI_PAGE_CUSTOMFUNCTION_SHOW Titel
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.Titel
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.Titel
!insertmacro MUI_UNPAGE_INSTFILES
; (The progress page's title gets the blank again when it is done; the
; finish page that follows sets it right.)
!define MUI_PAGE_CUSTOMFUNCTION_SHOW un.Titel
!insertmacro MUI_UNPAGE_FINISH
!insertmacro MUI_LANGUAGE "German"

Function Titel
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${PRODUCT} ${VERSION} installieren"
FunctionEnd

Function un.Titel
  SendMessage $HWNDPARENT ${WM_SETTEXT} 0 "STR:${PRODUCT} ${VERSION} entfernen"
FunctionEnd

Var Angelegt ; the uppermost folder of $INSTDIR that setup created, or ""
Var JetztAngelegt ; the same, created by this run

; ---- Checks and moves shared by setup and uninstaller ----------------------

; $R0 := "" when Dosalix's mark is not there, otherwise the message.
!macro PRUEFE_LAUFMARKE
  StrCpy $R0 ""
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${LAUFMARKE}") p.R1 ?e'
  Pop $R2
  ; A mark another user's Dosalix holds may be closed to us: it is there.
  ${If} $R1 P<> 0
  ${OrIf} $R2 = 5
    System::Call 'kernel32::CloseHandle(p R1)'
    StrCpy $R0 "Dosalix läuft noch.$\r$\n$\r$\nBitte beenden Sie Dosalix (auch bei anderen angemeldeten Benutzern) und klicken Sie dann auf „Wiederholen“. Mit „Abbrechen“ bleibt alles, wie es ist."
  ${EndIf}
!macroend

; $R0 := the message when the file cannot be opened for writing and deleting
; by us alone (a running program's files cannot), else unchanged.
!macro PRUEFE_DATEI datei
  ${If} $R0 == ""
  ${AndIf} ${FileExists} "$INSTDIR\${datei}"
    System::Call 'kernel32::CreateFileW(w "$INSTDIR\${datei}", i 0xC0010000, i 0, p 0, i 3, i 0, p 0) p.R1'
    ${If} $R1 P= -1
      StrCpy $R0 "Die Datei „$INSTDIR\${datei}“ wird von einem anderen Programm verwendet.$\r$\n$\r$\nBitte schließen Sie das Programm und klicken Sie dann auf „Wiederholen“. Mit „Abbrechen“ bleibt alles, wie es ist."
    ${Else}
      System::Call 'kernel32::CloseHandle(p R1)'
    ${EndIf}
  ${EndIf}
!macroend

; Moves an installed file into the ALT folder, unless a move failed already
; ($R0 names the file then).
!macro LEGE_BEISEITE datei
  ${If} $R0 == ""
  ${AndIf} ${FileExists} "$INSTDIR\${datei}"
    ClearErrors
    Rename "$INSTDIR\${datei}" "$INSTDIR\${ALT}\${datei}"
    ${IfThen} ${Errors} ${|} StrCpy $R0 "$INSTDIR\${datei}" ${|}
  ${EndIf}
!macroend

; Moves a file back from the ALT folder.
!macro HOLE_ZURUECK datei
  ${If} ${FileExists} "$INSTDIR\${ALT}\${datei}"
    Rename "$INSTDIR\${ALT}\${datei}" "$INSTDIR\${datei}"
  ${EndIf}
!macroend

!macro ORDNER_ANLEGEN ordner
  CreateDirectory "$INSTDIR\${ALT}\${ordner}"
!macroend

; ${Datei} for each of setup's own files in the program folder.
!macro UNINSTALLER_DATEIEN
  ${Datei} "uninstall.exe"
  ${Datei} "entfernen.exe"
!macroend

; Inserts the macro AKTION once for every file setup ever installed: this
; build's files, the earlier builds' (an update removes them), and in setup
; (UN empty) uninstall.exe and entfernen.exe. The uninstaller runs from those
; files, or has just been started by them.
!macro JEDE_INSTALLIERTE_DATEI un aktion
  !define Datei "!insertmacro ${aktion}"
  !include "${FILE_LIST}"
  !include "${EARLIER_LIST}"
  !if "${un}" == ""
    !insertmacro UNINSTALLER_DATEIEN
  !endif
  !undef Datei
!macroend

!macro PRUEFE_LAUFMARKE_UND_DATEIEN un
  !insertmacro PRUEFE_LAUFMARKE
  !insertmacro JEDE_INSTALLIERTE_DATEI "${un}" PRUEFE_DATEI
!macroend

; Repeats the check PRUEFUNG (a macro and its arguments) until it leaves $R0
; empty. Until then it shows the message in $R0 and asks to close Dosalix and
; retry; "Abbrechen", and a silent run at once, end setup or uninstaller with
; IN_BENUTZUNG, having changed nothing.
!macro BIS_FREI pruefung
  ${Do}
    !insertmacro ${pruefung}
    ${If} $R0 == ""
      ${Break}
    ${EndIf}
    ${IfNot} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R0" /SD IDCANCEL IDRETRY`
      SetErrorLevel ${IN_BENUTZUNG}
      Quit
    ${EndIf}
  ${Loop}
!macroend

!macro DIENSTE un
  ; Returns when no Dosalix runs and no file is held.
  Function ${un}WarteAufFreieDateien
    !insertmacro BIS_FREI "PRUEFE_LAUFMARKE_UND_DATEIEN '${un}'"
  FunctionEnd

  ; Moves every installed file into the ALT folder, or none: $R0 is "" when
  ; all moved, otherwise the file that did not, and every file is back.
  Function ${un}LegeAlleBeiseite
    StrCpy $R0 ""
    RMDir /r "$INSTDIR\${ALT}"
    CreateDirectory "$INSTDIR\${ALT}"
    !define Ordner "!insertmacro ORDNER_ANLEGEN"
    !include "${FOLDER_LIST}"
    !undef Ordner
    !insertmacro JEDE_INSTALLIERTE_DATEI "${un}" LEGE_BEISEITE
    ${If} $R0 != ""
      Call ${un}HoleAlleZurueck
    ${EndIf}
  FunctionEnd

  Function ${un}HoleAlleZurueck
    !insertmacro JEDE_INSTALLIERTE_DATEI "${un}" HOLE_ZURUECK
    RMDir /r "$INSTDIR\${ALT}"
  FunctionEnd

  ; Removes $INSTDIR's subfolders, $INSTDIR and its parents up to the folder
  ; setup created ($0), each only when it is empty.
  Function ${un}EntferneOrdner
    !define Ordner "!insertmacro ORDNER_ENTFERNEN"
    !include "${FOLDER_LIST}"
    !undef Ordner
    ${If} $0 == ""
      Return
    ${EndIf}
    StrCpy $1 $INSTDIR
    ${Do}
      RMDir $1
      ${If} $1 == $0
      ${OrIf} ${FileExists} "$1\*.*"
        Return
      ${EndIf}
      ${GetParent} $1 $1
    ${LoopUntil} $1 == ""
  FunctionEnd
!macroend

!macro ORDNER_IM_ZIEL ordner
  ${If} ${FileExists} "$INSTDIR\${NEU}\${ordner}\*.*"
    CreateDirectory "$INSTDIR\${ordner}"
  ${EndIf}
!macroend

!macro ORDNER_ENTFERNEN ordner
  RMDir "$INSTDIR\${ordner}"
!macroend

!insertmacro DIENSTE ""
!insertmacro DIENSTE "un."

; ---- Setup -----------------------------------------------------------------

Function .onInit
  SetRegView 64
  SetShellVarContext all
  Call PruefeWindows
  Call PruefePaket
  Call NimmGequotetenOrdner
  ; Asked at once, before the pages; the files are checked again once the
  ; folder is chosen.
  !insertmacro BIS_FREI PRUEFE_LAUFMARKE
FunctionEnd

; Ends setup unless Windows is 64-bit and at least build WINDOWS_BUILD.
Function PruefeWindows
  ${If} ${RunningX64}
  ${AndIf} ${AtLeastBuild} ${WINDOWS_BUILD}
    Return
  ${EndIf}
  MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} benötigt Windows 10 (Version 1809) oder neuer in der 64-Bit-Ausgabe.$\r$\n$\r$\nAuf diesem Computer läuft eine ältere Windows-Version. Es wurde nichts installiert." /SD IDOK
  SetErrorLevel ${ZU_ALT}
  Quit
FunctionEnd

; Ends setup when the Windows Installer package installed Dosalix.
Function PruefePaket
  System::Call 'msi::MsiEnumRelatedProductsW(w "{${UPGRADE_CODE}}", i 0, i 0, w .R1) i.R2'
  ${If} $R2 <> 0
    Return
  ${EndIf}
  MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} ist auf diesem Computer bereits mit dem Windows-Installer-Paket (.msi) installiert.$\r$\n$\r$\nBitte aktualisieren Sie es mit dem Paket oder entfernen Sie es zuerst unter „Apps & Features“. Es wurde nichts geändert." /SD IDOK
  SetErrorLevel ${PAKET_INSTALLIERT}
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

; Undoes an installation that failed while unpacking (a full disk, say):
; the old files were not touched yet.
Function .onInstFailed
  ; (A folder that is the current one cannot be removed.)
  SetOutPath "$TEMP"
  RMDir /r "$INSTDIR\${NEU}"
  StrCpy $0 $JetztAngelegt
  ${If} $0 != ""
    Call EntferneOrdner
  ${EndIf}
FunctionEnd

; An elevated process that starts explorer.exe with a program's path hands it
; to the Explorer already running on the desktop, which starts the program
; with the logged-in user's own rights and settings.
Function StarteAlsBenutzer
  Exec '"$WINDIR\explorer.exe" "$INSTDIR\dosalix.exe"'
FunctionEnd

Function MerkeAngelegteOrdner
  StrCpy $Angelegt ""
  StrCpy $R1 $INSTDIR
  ${While} $R1 != ""
    ${If} ${FileExists} "$R1\*.*"
      ${Break}
    ${EndIf}
    StrCpy $Angelegt $R1
    ${GetParent} $R1 $R1
  ${EndWhile}
  StrCpy $JetztAngelegt $Angelegt
  ${If} $Angelegt != ""
    Return
  ${EndIf}
  ; The folder is there: an update keeps what the first installation created.
  ReadRegStr $R1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R1 == $INSTDIR
    ClearErrors
    ReadRegStr $Angelegt HKLM "${UNINSTALL_KEY}" "AngelegterOrdner"
    ; Setups before this one created the program folder and noted nothing.
    ${IfThen} ${Errors} ${|} StrCpy $Angelegt $INSTDIR ${|}
  ${EndIf}
FunctionEnd

!macro SETZE_EIN datei
  ${If} $R0 == ""
    ClearErrors
    Rename "$INSTDIR\${NEU}\${datei}" "$INSTDIR\${datei}"
    ${IfThen} ${Errors} ${|} StrCpy $R0 "$INSTDIR\${datei}" ${|}
  ${EndIf}
!macroend

; Undoes SETZE_EIN: a new file that moved in moves back.
!macro NIMM_HERAUS datei
  ${IfNot} ${FileExists} "$INSTDIR\${NEU}\${datei}"
  ${AndIf} ${FileExists} "$INSTDIR\${datei}"
    Rename "$INSTDIR\${datei}" "$INSTDIR\${NEU}\${datei}"
  ${EndIf}
!macroend

Section "Dosalix"
  SectionIn RO
  Call WarteAufFreieDateien
  Call MerkeAngelegteOrdner

  ; 1. The new files, unpacked beside the old ones.
  RMDir /r "$INSTDIR\${NEU}"
  !include "${INSTALL_LIST}"
  WriteUninstaller "$INSTDIR\${NEU}\entfernen.exe"
  File "/oname=$INSTDIR\${NEU}\uninstall.exe" "${ENTFERNER}"

  ; 2. The old files aside, the new ones in; any failure undoes both.
  Call LegeAlleBeiseite
  ${If} $R0 == ""
    !define Ordner "!insertmacro ORDNER_IM_ZIEL"
    !include "${FOLDER_LIST}"
    !undef Ordner
    !define Datei "!insertmacro SETZE_EIN"
    !include "${FILE_LIST}"
    !insertmacro UNINSTALLER_DATEIEN
    !undef Datei
    ${If} $R0 != ""
      !define Datei "!insertmacro NIMM_HERAUS"
      !include "${FILE_LIST}"
      !insertmacro UNINSTALLER_DATEIEN
      !undef Datei
      Call HoleAlleZurueck
    ${EndIf}
  ${EndIf}
  ${If} $R0 != ""
    MessageBox MB_OK|MB_ICONSTOP "„$R0“ konnte nicht ersetzt werden. Dosalix ist unverändert geblieben." /SD IDOK
    SetErrorLevel ${IN_BENUTZUNG}
    Abort
  ${EndIf}
  SetOutPath "$INSTDIR"
  RMDir /r "$INSTDIR\${NEU}"
  ; Files an old program still holds go at the next restart.
  RMDir /r /REBOOTOK "$INSTDIR\${ALT}"
  ; The folders only earlier builds had are empty now.
  !define Ordner "!insertmacro ORDNER_ENTFERNEN"
  !include "${FOLDER_LIST}"
  !undef Ordner

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\dosalix.exe" "" "$INSTDIR\dosalix.exe" 0 \
    SW_SHOWNORMAL "" "Nachfüllrechner für Kühlschmierstoff"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dosalix.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  ; Written as the uninstaller will see it, whatever form /D= had.
  System::Call 'kernel32::GetLongPathNameW(w "$Angelegt", w .R1, i ${NSIS_MAX_STRLEN}) i.R2'
  ${IfThen} $R2 > 0 ${|} StrCpy $Angelegt $R1 ${|}
  WriteRegStr HKLM "${UNINSTALL_KEY}" "AngelegterOrdner" "$Angelegt"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  ; uninstall.exe waits and hands back the exit code (see un.onInit).
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; ---- Uninstaller -----------------------------------------------------------

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  ; The folder as it is written, whatever form the command line gave.
  System::Call 'kernel32::GetLongPathNameW(w "$INSTDIR", w .R0, i ${NSIS_MAX_STRLEN}) i.R1'
  ${IfThen} $R1 > 0 ${|} StrCpy $INSTDIR $R0 ${|}
  ; Run from the program folder itself (entfernen.exe _?=<folder>, as
  ; uninstall.exe starts it, waiting for it), the uninstaller can delete
  ; neither its own file nor uninstall.exe. A copy in the temporary folder does
  ; that once they have ended:
  ;   entfernen.exe /AUFRAEUMEN=<process id> /OBEN=<created folder> _?=<folder>
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/AUFRAEUMEN=" $R1
  ${IfNot} ${Errors}
    ${GetOptions} $R0 "/OBEN=" $0
    System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i R1) p.R2'
    ${If} $R2 P<> 0
      System::Call 'kernel32::WaitForSingleObject(p R2, i 60000)'
      System::Call 'kernel32::CloseHandle(p R2)'
    ${EndIf}
    Call un.LoescheUninstaller
    Call un.EntferneOrdner
    Delete /REBOOTOK "$EXEPATH"
    SetErrorLevel 0
    Quit
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.WarteAufFreieDateien
  Call un.LegeAlleBeiseite
  ${If} $R0 != ""
    MessageBox MB_OK|MB_ICONSTOP "„$R0“ konnte nicht entfernt werden. Dosalix ist unverändert geblieben." /SD IDOK
    SetErrorLevel ${IN_BENUTZUNG}
    Abort
  ${EndIf}
  ClearErrors
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "AngelegterOrdner"
  ; Setups before this one created the program folder and noted nothing.
  ${IfThen} ${Errors} ${|} StrCpy $0 $INSTDIR ${|}
  RMDir /r /REBOOTOK "$INSTDIR\${ALT}"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  ${If} $EXEDIR == $INSTDIR
    CopyFiles /SILENT "$EXEPATH" "$TEMP\dosalix-aufraeumen.exe"
    System::Call 'kernel32::GetCurrentProcessId() i.R1'
    Exec '"$TEMP\dosalix-aufraeumen.exe" /S /AUFRAEUMEN=$R1 /OBEN="$0" _?=$INSTDIR'
  ${Else}
    ; The uninstaller runs from a copy in the temporary folder.
    Call un.LoescheUninstaller
    Call un.EntferneOrdner
  ${EndIf}
SectionEnd

; entfernen.exe and uninstall.exe, once the processes that ran them have
; ended: that may take a moment after they let go.
!macro LOESCHE_WENN_FREI datei
  ${For} $R1 1 100
    Delete "$INSTDIR\${datei}"
    ${IfNot} ${FileExists} "$INSTDIR\${datei}"
      ${Break}
    ${EndIf}
    Sleep 100
  ${Next}
!macroend

Function un.LoescheUninstaller
  !define Datei "!insertmacro LOESCHE_WENN_FREI"
  !insertmacro UNINSTALLER_DATEIEN
  !undef Datei
FunctionEnd
