# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Installs the desktop entry <entry> into <prefix>/<datadir>/applications. Under /usr (the
# package, /usr/local) it keeps "Exec=ra3", found on the PATH; under any other prefix its Exec
# names <prefix>/<bindir>/ra3, quoted as the desktop entry format asks when the path holds
# characters outside letters, digits and "/._+-".
# Run by `cmake --install` (install(CODE) in packaging/CMakeLists.txt), where
# CMAKE_INSTALL_PREFIX is the prefix of this installation.
get_filename_component(entry_name "${entry}" NAME)
file(READ "${entry}" text)
set(prefix "${CMAKE_INSTALL_PREFIX}")
if(NOT prefix MATCHES "^/usr(/|$)")
  set(program "${prefix}/${bindir}/ra3")
  if(NOT program MATCHES "^[A-Za-z0-9/._+-]+$")
    # Inside double quotes, the four characters " ` $ \ are escaped with a backslash, and the
    # format's own escape doubles each backslash once more.
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    string(REPLACE "\\" "\\\\" program "${program}")
    string(REPLACE "%" "%%" program "${program}")
    set(program "\"${program}\"")
  endif()
  string(REPLACE "\nExec=ra3\n" "\nExec=${program}\n" text "${text}")
  set(entry "${entry}.installed")
  file(WRITE "${entry}" "${text}")
endif()
file(INSTALL "${entry}" DESTINATION "${prefix}/${datadir}/applications"
  RENAME "${entry_name}")
