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

!define RA3_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@"

; Before any file is written, and before CPack's section makes the folder: the chosen folder,
; then the folder of an earlier installation elsewhere, which is then removed with its own
; uninstaller. A section of its own, defined before CPack's, runs before it; so a cancel here
; leaves nothing behind, not even an empty folder.
Section "-Before installing"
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
  ${If} $LANGUAGE == 1040
    WriteRegStr SHCTX "${RA3_UNINSTALL_KEY}" "Comments" "@RA3_DESCRIPTION_IT@"
  ${Else}
    WriteRegStr SHCTX "${RA3_UNINSTALL_KEY}" "Comments" "@PROJECT_DESCRIPTION@"
  ${EndIf}
!macroend

; First in the uninstalling section, before anything is removed.
!macro RA3_BEFORE_UNINSTALL
  Push $INSTDIR
  Call un.RA3WaitUntilClosed
!macroend

; With the Start-menu entries: the uninstall link, in either language it may have been made in.
!macro RA3_DELETE_UNINSTALL_LINK
  Delete "$SMPROGRAMS\$MUI_TEMP\Disinstalla @RA3_NAME@.lnk"
  Delete "$SMPROGRAMS\$MUI_TEMP\Uninstall @RA3_NAME@.lnk"
!macroend
