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
# Release programs as they ship: each function and datum in a section of its own, so that the
# linker leaves out what nothing uses, and no symbols or debugging notes in the file, which the
# static C++ run-time brings along. Wine reads a program's whole image into memory, so every
# byte left out is a byte less of the working set. CMake adds its -O3 -DNDEBUG.
set(CMAKE_C_FLAGS_RELEASE_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_RELEASE_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s -Wl,--gc-sections")

# Tests and other programs of the build run under Wine.
find_program(RA3_WINE NAMES wine64 wine)
if(RA3_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${RA3_WINE})
endif()
