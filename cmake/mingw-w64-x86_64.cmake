# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Cross-builds ra3.exe for 64-bit Windows with Debian's mingw-w64 (package
# g++-mingw-w64-x86-64), posix thread model. Programs built here run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ra3_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ra3_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ra3_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${ra3_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ra3_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ run-times and the thread library go into the executable, so that ra3.exe
# needs no DLL beyond Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Tests and other programs of the build run under Wine.
find_program(RA3_WINE NAMES wine64 wine)
if(RA3_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${RA3_WINE})
endif()
