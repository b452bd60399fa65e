# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The native Windows window: ra3.exe cross-built with mingw-w64, warnings as errors; it needs
# no DLL beyond Windows' own and imports before main only what the C run-time needs; and its
# tests under Wine in Xvfb: the real ra3.exe end to end, at 96, 144 and 192 dpi with the
# desktop's fonts and with Wine's own, and 2,000 random real clicks.
set -euo pipefail
scripts/setup-debian g++-mingw-w64-x86-64 wine wine64 icoutils fonts-wine

cmake --preset win32 >/dev/null
cmake --build --preset win32

echo "-- imports of ra3.exe"
# Only what the C run-time needs before main, all of it Windows' own: the window's DLLs (user32,
# gdi32, comctl32, shell32 and the accessibility ones) are loaded by ra3.exe itself once main has
# narrowed the DLL search to the system folder, so none of them may be imported directly.
imports=$(x86_64-w64-mingw32-objdump -p build/win32/ra3.exe | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$imports" ] || { echo "FAIL: no imports found in ra3.exe" >&2; exit 1; }
for dll in $imports; do
  case "${dll,,}" in
    kernel32.dll | advapi32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll) ;;
    user32.dll | gdi32.dll | shell32.dll | comctl32.dll | ole32.dll | oleaut32.dll | oleacc.dll)
      echo "FAIL: ra3.exe imports $dll before main, where its own imports are looked for beside ra3.exe" >&2
      exit 1 ;;
    *) echo "FAIL: ra3.exe imports $dll, which is not Windows' own" >&2; exit 1 ;;
  esac
done
echo "ra3.exe imports only" $imports

echo "-- the Windows window under Wine"
ctest --preset win32 -L win32-window
