# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Builds the web page ra3.html and the calendar's tests for the browser's WebAssembly with
# Debian's Emscripten (package emscripten). Its JavaScript tools need Debian's own node
# modules (acorn), and the tests run under node (tests/web/node-run.sh).
set(RA3_EMSCRIPTEN_TOOLCHAIN /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
  CACHE FILEPATH "Debian's Emscripten toolchain file")
set(RA3_NODE_MODULES /usr/share/nodejs CACHE PATH "Where Emscripten's tools find acorn")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/web/node-run.sh
  CACHE FILEPATH "Runs a program of the build under node")
include(${RA3_EMSCRIPTEN_TOOLCHAIN})
set(CMAKE_CXX_COMPILER_LAUNCHER env NODE_PATH=${RA3_NODE_MODULES})
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${RA3_NODE_MODULES})
# A strict conversion of a caption that holds no number throws, and its tests catch it.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fexceptions)
