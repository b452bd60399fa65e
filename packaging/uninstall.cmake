# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# Removes what `cmake --install` of this build made, as install_record.txt beside this script
# records it (packaging/install-record.cmake): the files it installed, then the folders it had
# to make, deepest first, each only when it is empty. Folders that were there before the
# installation stay, and so does a folder made by it that now holds something else (a
# VO2.exe put beside ra3). Then the record itself goes. Usage, as root (or with sudo) for a
# folder of the system:
#
#   cmake -P <build dir>/uninstall.cmake
#
# -DRA3_INSTALL_RECORD=<file> reads another record.
cmake_policy(VERSION 3.25)
if(NOT DEFINED RA3_INSTALL_RECORD)
  set(RA3_INSTALL_RECORD "${CMAKE_CURRENT_LIST_DIR}/install_record.txt")
endif()
if(NOT EXISTS "${RA3_INSTALL_RECORD}")
  message(FATAL_ERROR "No installation to remove: ${RA3_INSTALL_RECORD} does not exist "
    "(nothing was installed from this build, or it was removed already).")
endif()

file(STRINGS "${RA3_INSTALL_RECORD}" lines)
set(folders)
foreach(line IN LISTS lines)
  if(line MATCHES "^file (.+)$")
    set(file "${CMAKE_MATCH_1}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      message(STATUS "Removing: ${file}")
      file(REMOVE "${file}")
    endif()
  elseif(line MATCHES "^folder (.+)$")
    list(APPEND folders "${CMAKE_MATCH_1}")
  endif()
endforeach()

# A folder sorts after the folders above it: in reverse order each comes before its parent.
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${folder}" OR IS_SYMLINK "${folder}")
    continue()
  endif()
  # rmdir removes a folder only when it is empty.
  execute_process(COMMAND rmdir -- "${folder}" RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0)
    message(STATUS "Removing: ${folder}/")
  else()
    message(STATUS "Keeping, not empty: ${folder}/")
  endif()
endforeach()
file(REMOVE "${RA3_INSTALL_RECORD}")
