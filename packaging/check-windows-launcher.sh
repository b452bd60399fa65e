#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Compiles the Windows shell launcher (ui/ShellExecuteLauncher.cpp) with the mingw-w64 cross
# compiler, warnings as errors, and links it with a tiny main into open-vo2.exe, which must
# import only Windows' own DLLs and name ShellExecuteW, which it takes from shell32.dll of the
# system folder when it first needs it. Needs the package g++-mingw-w64-x86-64.
# Usage: packaging/check-windows-launcher.sh [output dir]   (default build/windows-launcher)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/windows-launcher}
mkdir -p "$out"

cxx=
for candidate in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-g++-win32 x86_64-w64-mingw32-g++; do
  if command -v "$candidate" >/dev/null; then
    cxx=$candidate
    break
  fi
done
[ -n "$cxx" ] || { echo "FAIL: no mingw-w64 C++ compiler (package g++-mingw-w64-x86-64)" >&2; exit 1; }
echo "compiler: $cxx ($("$cxx" -dumpfullversion))"

# The warnings of the ra3_warnings target, as errors.
flags=(-std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror -I.)
"$cxx" "${flags[@]}" -c ui/ShellExecuteLauncher.cpp -o "$out/ShellExecuteLauncher.o"
"$cxx" "${flags[@]}" -c packaging/windows/open-vo2.cpp -o "$out/open-vo2.o"
"$cxx" -static -o "$out/open-vo2.exe" "$out/open-vo2.o" "$out/ShellExecuteLauncher.o" -ladvapi32

imports=$(x86_64-w64-mingw32-objdump -p "$out/open-vo2.exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
for dll in $imports; do
  case "${dll,,}" in
    kernel32.dll | advapi32.dll | msvcrt.dll) ;;
    *) echo "FAIL: open-vo2.exe imports $dll" >&2; exit 1 ;;
  esac
done
grep -q 'ShellExecuteW' "$out/open-vo2.exe" || { echo "FAIL: open-vo2.exe does not name ShellExecuteW" >&2; exit 1; }
echo "$out/open-vo2.exe: $(file -b "$out/open-vo2.exe"); imports only" $imports"; takes ShellExecuteW from shell32.dll when needed"
