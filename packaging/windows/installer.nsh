; SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
; SPDX-License-Identifier: MIT
; Additions to CPack's NSIS script, placed before its pages and sections; the macros
; RA3_* are called from its sections (packaging/windows/CMakeLists.txt).

  ; The stub and the plug-ins of 64-bit Windows, as ra3.exe is.
  Target amd64-unicode

  ; No file's date goes into the installer (makensis would take each one's, even of the files
  ; that cpack writes as it packs), so that one commit makes the same installer every time;
  ; the installed files are dated by their installation.
  SetDateSave off

  ; The Start-menu folder, the same for every version.
  !define MUI_STARTMENUPAGE_DEFAULTFOLDER "@CPACK_PACKAGE_INSTALL_DIRECTORY@"

; ---- The version resource of the installer and of the uninstaller that it writes: the
; product, its version and its copyright, as ra3.exe's own (ui/win32/ra3.rc.in).
  VIProductVersion "@ra3_version_dotted@"
  VIFileVersion "@ra3_version_dotted@"
  VIAddVersionKey /LANG=1040 "ProductName" "@RA3_NAME@"
  VIAddVersionKey /LANG=1040 "ProductVersion" "@PROJECT_VERSION@"
  VIAddVersionKey /LANG=1040 "FileVersion" "@PROJECT_VERSION@"
  VIAddVersionKey /LANG=1040 "FileDescription" "Installazione di @RA3_NAME@"
  VIAddVersionKey /LANG=1040 "CompanyName" "@RA3_AUTHOR_LINE@"
  VIAddVersionKey /LANG=1040 "LegalCopyright" "@RA3_COPYRIGHT_LINE@, licenza MIT"
  VIAddVersionKey /LANG=1040 "Comments" "@RA3_DESCRIPTION_IT@"

; ---- The pages in RA3's own words. The welcome page says what RA3 is, instead of the stock
; text about system files; the last page offers LEGGIMI.txt by its name; and the Italian pages
; address the reader with "voi", as RA3's own texts do (NSIS's Italian uses "tu"). Inserted
; where CPack's script has loaded its languages (CPACK_NSIS_INSTALLER_MUI_COMPONENTS_DESC, the
; one place after them), so that these strings replace NSIS's; makensis warns (6030) of each
; one that it replaces.
!macro RA3_LANGUAGE_STRINGS
  LangString MUI_TEXT_WELCOME_INFO_TEXT 1040 "Questo programma installa @RA3_NAME@ @PROJECT_VERSION@ nel computer.$\r$\n$\r$\n@RA3_NAME@ è un calendario perpetuo: per ogni data dall'anno 1 al 9999 dice il giorno della settimana, il calendario che la regola, giuliano fino al 4 ottobre 1582 e gregoriano dal 15 ottobre, e se l'anno è bisestile, e mostra il mese in una griglia.$\r$\n$\r$\n$_CLICK"
  LangString MUI_TEXT_WELCOME_INFO_TEXT 1033 "This program installs @RA3_NAME@ @PROJECT_VERSION@ on the computer.$\r$\n$\r$\n@RA3_NAME@ is a perpetual calendar with an Italian window: for any date from year 1 to 9999 it tells the weekday, the calendar that governs it, Julian up to 4 October 1582 and Gregorian from 15 October on, and whether the year is a leap year, and it shows the month as a grid.$\r$\n$\r$\n$_CLICK"
  LangString MUI_TEXT_FINISH_SHOWREADME 1040 "Visualizza LEGGIMI.txt"
  LangString MUI_TEXT_FINISH_SHOWREADME 1033 "Show LEGGIMI.txt"
  LangString ^ClickNext 1040 "Per proseguire, scegliete 'Avanti'."
  LangString ^ClickInstall 1040 "Per avviare l'installazione, scegliete 'Installa'."
  LangString ^ClickUninstall 1040 "Per avviare la disinstallazione, scegliete 'Disinstalla'."
  LangString ^LicenseText 1040 "Leggete la licenza prima di installare $(^NameDA). Se ne accettate le condizioni, scegliete 'Accetto'."
  LangString ^DirText 1040 "Il programma installerà $(^NameDA) in questa cartella.$\r$\nPer installarlo in un'altra, scegliete 'Sfoglia' e selezionatela.$\r$\n$_CLICK"
  LangString ^DirBrowseText 1040 "Scegliete la cartella in cui installare $(^NameDA):"
  LangString ^UnCompletedSubCaption 1040 ": Disinstallazione completata"
  LangString MUI_TEXT_LICENSE_SUBTITLE 1040 "Leggete le condizioni della licenza prima di installare $(^NameDA)."
  LangString MUI_INNERTEXT_LICENSE_TOP 1040 "Premete 'PagGiù' per vedere il resto della licenza."
  LangString MUI_INNERTEXT_LICENSE_BOTTOM 1040 "Se accettate le condizioni della licenza, scegliete 'Accetto' per continuare. Per installare $(^NameDA) occorre accettarle."
  LangString MUI_TEXT_DIRECTORY_SUBTITLE 1040 "Scegliete la cartella in cui installare $(^NameDA)."
  LangString MUI_TEXT_STARTMENU_SUBTITLE 1040 "Scegliete la cartella del menu Start per i collegamenti di $(^NameDA)."
  LangString MUI_INNERTEXT_STARTMENU_TOP 1040 "Scegliete la cartella del menu Start in cui creare i collegamenti del programma. Potete anche scrivere un nome nuovo, per crearne una."
  LangString MUI_TEXT_INSTALLING_SUBTITLE 1040 "Attendete che l'installazione di $(^NameDA) sia completata."
  LangString MUI_TEXT_FINISH_INFO_TEXT 1040 "$(^NameDA) è stato installato nel computer.$\r$\n$\r$\nScegliete 'Chiudi' per chiudere il programma di installazione."
  LangString MUI_TEXT_ABORTWARNING 1040 "Volete davvero interrompere l'installazione di $(^Name)?"
  LangString MUI_UNTEXT_CONFIRM_SUBTITLE 1040 "Rimozione di $(^NameDA) dal computer."
  LangString MUI_UNTEXT_UNINSTALLING_SUBTITLE 1040 "Attendete che la disinstallazione di $(^NameDA) sia completata."
  LangString MUI_UNTEXT_ABORT_SUBTITLE 1040 "La disinstallazione non è stata completata."
!macroend

; CPack's uninstaller removes the key of the program under the vendor's key, which stays
; behind empty; remove it too, and only when nothing else is in it.
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@"
FunctionEnd

; ---- The footer of every page: the product and its version, not the installer tool's. (Not
; CPACK_NSIS_BRANDING_TEXT: CPack adds /TRIMLEFT, which makensis on Linux refuses.)
  BrandingText "@RA3_NAME@ @PROJECT_VERSION@"

; ---- The last page: "Run RA3" (CPACK_NSIS_MUI_FINISHPAGE_RUN), checked, and beside it the
; offer to show LEGGIMI.txt, left unchecked.
  !define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\LEGGIMI.txt"
  !define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

; ---- Nothing is installed or removed while RA3 runs from the folder. Windows keeps the file
; of a running program from being written, so the installer could not replace ra3.exe and the
; uninstaller could not remove it; each finds a running RA3 by trying to open ra3.exe for
; writing, before it changes anything. Asked interactively to close RA3, the user retries or
; cancels; silently the answer is "cancel": the installer or uninstaller ends with status 2.
  !include LogicLib.nsh
  !include FileFunc.nsh

!macro RA3_WAIT_UNTIL_CLOSED UN
; Pops a folder; returns once no RA3 runs from it, or ends the program when the user cancels.
Function ${UN}RA3WaitUntilClosed
  Exch $R0
  Push $R1
  retry:
    IfFileExists "$R0\ra3.exe" 0 closed
    ClearErrors
    FileOpen $R1 "$R0\ra3.exe" a
    IfErrors running
    FileClose $R1
    Goto closed
  running:
    ${If} $LANGUAGE == 1040  ; Italian
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "@RA3_NAME@ è aperto. Chiudete @RA3_NAME@, poi scegliete Riprova.$\r$\n$\r$\n$R0\ra3.exe" \
        /SD IDCANCEL IDRETRY retry
    ${Else}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "@RA3_NAME@ is running. Close @RA3_NAME@, then choose Retry.$\r$\n$\r$\n$R0\ra3.exe" \
        /SD IDCANCEL IDRETRY retry
    ${EndIf}
    SetErrorLevel 2
    Quit
  closed:
  Pop $R1
  Pop $R0
FunctionEnd
!macroend
!insertmacro RA3_WAIT_UNTIL_CLOSED ""
!insertmacro RA3_WAIT_UNTIL_CLOSED "un."

; ---- For all users, or only for the one who installs. For all users (the default for an
; administrator) RA3 goes into Program Files, with its Start-menu folder and its uninstall entry
; for everyone, which takes administrator rights; only for me, into the user's own programs
; folder (%LOCALAPPDATA%\Programs\RA3), with the user's Start menu and an uninstall entry under
; the user's registry, which takes none. The welcome page offers the two; silently, /CurrentUser
; chooses "only for me" and /AllUsers "for all users". The installer asks for the highest rights
; the user has: an administrator is asked to confirm, anyone else installs only for himself.
  RequestExecutionLevel highest
  Var RA3ForMe  ; 1: only for the user who installs

; The mode from the command line and the user's rights, before the first page or the first
; section. (CPack's .onInit has chosen for all users when the user is an administrator.)
Function RA3InitMode
  StrCpy $RA3ForMe 0
  ${If} $SV_ALLUSERS != "AllUsers"
    StrCpy $RA3ForMe 1
  ${EndIf}
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/CurrentUser" $R1
  ${IfNot} ${Errors}
    StrCpy $RA3ForMe 1
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/AllUsers" $R1
  ${IfNot} ${Errors}
    StrCpy $RA3ForMe 0
  ${EndIf}
FunctionEnd

; The folder (unless /D= gave one), the Start menu and the registry of the chosen mode.
Function RA3ApplyMode
  ${If} $RA3ForMe == 1
    SetShellVarContext current
    ${If} $IS_DEFAULT_INSTALLDIR == 1
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
    ${EndIf}
  ${Else}
    SetShellVarContext all
    ${If} $IS_DEFAULT_INSTALLDIR == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
    ${EndIf}
  ${EndIf}
FunctionEnd

  !define MUI_PAGE_CUSTOMFUNCTION_PRE RA3WelcomePre
  !define MUI_PAGE_CUSTOMFUNCTION_SHOW RA3WelcomeShow
  !define MUI_PAGE_CUSTOMFUNCTION_LEAVE RA3WelcomeLeave
; The two choices under the welcome text, as fields 4 and 5 of the page (CPack's script uses
; the first Modern UI, whose pages are InstallOptions dialogs); the last page, which uses the
; same dialog, writes its own fields 4 and 5 over them.
Function RA3WelcomePre
  Call RA3InitMode
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Settings" "NumFields" "5"
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 3" "Bottom" "146"
  ${If} $LANGUAGE == 1040
    StrCpy $R0 "Per &tutti gli utenti (con i diritti di amministratore)"
    StrCpy $R1 "Solo per &me (senza diritti di amministratore)"
  ${Else}
    StrCpy $R0 "For &all users (with administrator rights)"
    StrCpy $R1 "Only for &me (no administrator rights needed)"
  ${EndIf}
  ${If} $SV_ALLUSERS == "AllUsers"
    StrCpy $R2 "GROUP"
  ${Else}  ; no administrator: only for me
    StrCpy $R2 "GROUP|DISABLED"
  ${EndIf}
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 4" "Type" "RadioButton"
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 4" "Text" $R0
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 4" "Flags" $R2
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 5" "Type" "RadioButton"
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 5" "Text" $R1
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 5" "Flags" ""
  ${If} $RA3ForMe == 1
    StrCpy $R0 0
  ${Else}
    StrCpy $R0 1
  ${EndIf}
  IntOp $R1 1 - $R0
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 4" "State" $R0
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 5" "State" $R1
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 4" "Top" "150"
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 4" "Bottom" "162"
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 5" "Top" "166"
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 5" "Bottom" "178"
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 4" "Left" "120"
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 4" "Right" "315"
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 5" "Left" "120"
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 5" "Right" "315"
FunctionEnd

; The choices on the page's white.
Function RA3WelcomeShow
  FindWindow $R1 "#32770" "" $HWNDPARENT
  GetDlgItem $R0 $R1 1203
  SetCtlColors $R0 "000000" "FFFFFF"
  GetDlgItem $R0 $R1 1204
  SetCtlColors $R0 "000000" "FFFFFF"
FunctionEnd

Function RA3WelcomeLeave
  !insertmacro MUI_INSTALLOPTIONS_READ $RA3ForMe "ioSpecial.ini" "Field 5" "State"
  Call RA3ApplyMode
FunctionEnd

; The last page sets only what it needs of its fields 4 and 5: nothing of the choices may stay
; ("Show LEGGIMI.txt" would be checked). Cleared as the installing page is left, once the
; welcome dialog, which writes its states back as it closes, is long gone; called there by
; CPACK_NSIS_PAGE_COMPONENTS, the place in CPack's script before that page.
Function RA3InstFilesLeave
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 4" "Flags" ""
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 4" "State" "0"
  !insertmacro MUI_INSTALLOPTIONS_WRITE "ioSpecial.ini" "Field 5" "State" "0"
FunctionEnd

!define RA3_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"

; Before any file is written, and before CPack's section makes the folder: the chosen folder,
; then the folder of an earlier installation elsewhere, which is then removed with its own
; uninstaller. A section of its own, defined before CPack's, runs before it; so a cancel here
; leaves nothing behind, not even an empty folder.
Section "-Before installing"
  ${If} ${Silent}  ; else the welcome page has chosen
    Call RA3InitMode
    Call RA3ApplyMode
  ${EndIf}
  Push $INSTDIR
  Call RA3WaitUntilClosed
  ReadRegStr $R0 SHCTX "${RA3_UNINSTALL_KEY}" "UninstallString"
  ${If} $R0 != ""
    StrCpy $R1 $R0 1
    ${If} $R1 == '"'
      StrCpy $R0 $R0 -1 1
    ${EndIf}
    ${GetParent} $R0 $R1
    ${If} $R1 != $INSTDIR  ; compared without regard to case, as Windows names files
    ${AndIf} ${FileExists} $R0
      Push $R1
      Call RA3WaitUntilClosed
      ExecWait '"$R0" /S _?=$R1'  ; in place, so that it is over when ExecWait returns
      Delete $R0
      RMDir $R1
    ${EndIf}
  ${EndIf}
SectionEnd

; The name of the uninstall link in the system's language, into $R0.
!macro RA3_UNINSTALL_LINK_NAME
  ${If} $LANGUAGE == 1040  ; Italian
    StrCpy $R0 "Disinstalla @RA3_NAME@"
  ${Else}
    StrCpy $R0 "Uninstall @RA3_NAME@"
  ${EndIf}
!macroend

; Last in the installing section: CPack's link "Uninstall" takes the system's language, and the
; list of installed apps shows the tagline.
!macro RA3_AFTER_INSTALL
  !insertmacro RA3_UNINSTALL_LINK_NAME
  ${If} ${FileExists} "$SMPROGRAMS\$STARTMENU_FOLDER\Uninstall.lnk"
    Delete "$SMPROGRAMS\$STARTMENU_FOLDER\$R0.lnk"
    Rename "$SMPROGRAMS\$STARTMENU_FOLDER\Uninstall.lnk" "$SMPROGRAMS\$STARTMENU_FOLDER\$R0.lnk"
  ${EndIf}
  ; The uninstall entry as Windows reads it: the flags as numbers (CPack writes them as texts),
  ; the size in KiB, the folder, and the removal without questions.
  WriteRegDWORD SHCTX "${RA3_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${RA3_UNINSTALL_KEY}" "NoRepair" 1
  WriteRegStr SHCTX "${RA3_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${RA3_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  ${GetSize} "$INSTDIR" "/S=0K" $R0 $R1 $R2
  WriteRegDWORD SHCTX "${RA3_UNINSTALL_KEY}" "EstimatedSize" $R0
  ${If} $LANGUAGE == 1040
    WriteRegStr SHCTX "${RA3_UNINSTALL_KEY}" "Comments" "@RA3_DESCRIPTION_IT@"
  ${Else}
    WriteRegStr SHCTX "${RA3_UNINSTALL_KEY}" "Comments" "@PROJECT_DESCRIPTION@"
  ${EndIf}
!macroend

; First in the uninstalling section, before anything is removed. CPack's uninstaller looks at
; the registry and the Start menu of all users when an administrator runs it: an installation
; only for one user has its entry under that user's registry, and is removed from there.
!macro RA3_BEFORE_UNINSTALL
  ReadRegStr $R0 HKCU "${RA3_UNINSTALL_KEY}" "UninstallString"
  ${If} $R0 == '"$INSTDIR\Uninstall.exe"'
    SetShellVarContext current
    ReadRegStr $START_MENU SHCTX "${RA3_UNINSTALL_KEY}" "StartMenu"
  ${EndIf}
  Push $INSTDIR
  Call un.RA3WaitUntilClosed
!macroend

; With the Start-menu entries: the uninstall link, in either language it may have been made in.
; Near the end of the uninstalling section, the line above the bar says that the removal is
; done: NSIS would write its one text for both, "Installazione completata" in Italian, once the
; section ends, unless the section has turned that line off.
!macro RA3_DELETE_UNINSTALL_LINK
  Delete "$SMPROGRAMS\$MUI_TEMP\Disinstalla @RA3_NAME@.lnk"
  Delete "$SMPROGRAMS\$MUI_TEMP\Uninstall @RA3_NAME@.lnk"
  ${If} $LANGUAGE == 1040
    SetDetailsPrint both
    DetailPrint "Disinstallazione completata"
    SetDetailsPrint none
  ${EndIf}
!macroend
