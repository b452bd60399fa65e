# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The native Windows window: ra3.exe cross-built with mingw-w64, warnings as errors; it needs
# no DLL beyond Windows' own; and its tests under Wine in Xvfb: the real ra3.exe end to end,
# at 144 and 192 dpi, and 2,000 random real clicks.
set -euo pipefail
scripts/setup-debian g++-mingw-w64-x86-64 wine wine64 icoutils

cmake --preset win32 >/dev/null
cmake --build --preset win32

echo "-- imports of ra3.exe"
imports=$(x86_64-w64-mingw32-objdump -p build/win32/ra3.exe | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$imports" ] || { echo "FAIL: no imports found in ra3.exe" >&2; exit 1; }
for dll in $imports; do
  case "${dll,,}" in
    kernel32.dll | advapi32.dll | user32.dll | gdi32.dll | shell32.dll | comctl32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*.dll) ;;
    *) echo "FAIL: ra3.exe imports $dll, which is not Windows' own" >&2; exit 1 ;;
  esac
done
echo "ra3.exe imports only" $imports

echo "-- the Windows window under Wine"
ctest --preset win32 -L win32-window
