; SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
; SPDX-License-Identifier: MIT
; Additions to CPack's NSIS script, placed before its pages and sections.

  ; The stub and the plug-ins of 64-bit Windows, as ra3.exe is.
  Target amd64-unicode

  ; The Start-menu folder, the same for every version.
  !define MUI_STARTMENUPAGE_DEFAULTFOLDER "@CPACK_PACKAGE_INSTALL_DIRECTORY@"

; CPack's uninstaller removes the key of the program under the vendor's key, which stays
; behind empty; remove it too, and only when nothing else is in it.
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX "Software\@CPACK_PACKAGE_VENDOR@"
FunctionEnd
