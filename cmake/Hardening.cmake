# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The hardening that Debian gives its own packages, for every build of ra3 on Linux and the
# like: checked string and memory functions (fortify; it needs the optimiser, so not in Debug
# builds), stack protector, position-independent executables, and the dynamic linker's
# tables made read-only once every symbol is bound at start (full RELRO, bind-now).
# The Windows build links with mingw-w64 and has none of these, nor has the browser's wasm,
# which has no dynamic linker and whose memory no stack smash can turn into code.
option(RA3_HARDENING "Build with fortify, stack protector, PIE, full RELRO and bind-now" ON)
if(RA3_HARDENING AND NOT WIN32 AND NOT CMAKE_SYSTEM_NAME STREQUAL "Emscripten")
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(
    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
    -fstack-protector-strong -fstack-clash-protection)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
