# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Windows programs of a Release build as they ship: each function and datum in a section of its
# own, so that the linker leaves out what nothing uses, and no symbols or debugging notes in the
# file, which the static C++ run-time brings along. Wine reads a program's whole image into
# memory, so every byte left out is a byte less of the working set. Set here rather than in the
# toolchain file, whose defaults a build folder made before would not take.
if(WIN32)
  add_compile_options("$<$<CONFIG:Release>:-ffunction-sections;-fdata-sections>")
  add_link_options("$<$<CONFIG:Release>:-Wl,--gc-sections;-s>")
endif()
