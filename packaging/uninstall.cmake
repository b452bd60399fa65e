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
# What cannot be removed (without the rights to, say) stays in the record, which then holds
# only that, and the script fails saying so: running it again as root takes the rest.
# -DRA3_INSTALL_RECORD=<file> reads another record.
cmake_policy(VERSION 3.25)
if(NOT DEFINED RA3_INSTALL_RECORD)
  set(RA3_INSTALL_RECORD "${CMAKE_CURRENT_LIST_DIR}/install_record.txt")
endif()
if(NOT EXISTS "${RA3_INSTALL_RECORD}")
  message(FATAL_ERROR "No installation to remove: ${RA3_INSTALL_RECORD} does not exist "
    "(nothing was installed from this build, or it was removed already).")
endif()

# One path a line, read byte for byte whatever its encoding ("Città", "niccolò").
file(READ "${RA3_INSTALL_RECORD}" lines)
string(REPLACE "\n" ";" lines "${lines}")
set(folders)
set(left)  # the record's lines of what is still there
foreach(line IN LISTS lines)
  if(line MATCHES "^file (.+)$")
    set(file "${CMAKE_MATCH_1}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      file(REMOVE "${file}")  # says nothing when it fails
      if(EXISTS "${file}" OR IS_SYMLINK "${file}")
        message(STATUS "Could not remove: ${file}")
        list(APPEND left "${line}")
      else()
        message(STATUS "Removed: ${file}")
      endif()
    endif()
  elseif(line MATCHES "^folder (.+)$")
    list(APPEND folders "${CMAKE_MATCH_1}")
  endif()
endforeach()

# A folder sorts after the folders above it: in reverse order each comes before its parent.
list(SORT folders)
list(REVERSE folders)
set(failed "${left}")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${folder}" OR IS_SYMLINK "${folder}")
    continue()
  endif()
  # rmdir removes a folder only when it is empty.
  execute_process(COMMAND rmdir -- "${folder}" RESULT_VARIABLE status ERROR_QUIET)
  if(status EQUAL 0)
    message(STATUS "Removed: ${folder}/")
    continue()
  endif()
  list(APPEND left "folder ${folder}")
  # The glob sees hidden files too.
  file(GLOB content LIST_DIRECTORIES true "${folder}/*")
  if(content)
    message(STATUS "Keeping, not empty: ${folder}/")
  else()
    message(STATUS "Could not remove: ${folder}/")
    list(APPEND failed "folder ${folder}")
  endif()
endforeach()

if(failed)
  list(TRANSFORM failed REPLACE "^(file|folder) " "")
  list(JOIN failed "\n  " failed)
  set(again "cmake")
  if(NOT RA3_INSTALL_RECORD STREQUAL "${CMAKE_CURRENT_LIST_DIR}/install_record.txt")
    string(APPEND again " -DRA3_INSTALL_RECORD=\"${RA3_INSTALL_RECORD}\"")
  endif()
  string(APPEND again " -P \"${CMAKE_CURRENT_LIST_FILE}\"")
  # Said first, should the record below not be written either (then it stays as it was).
  message(SEND_ERROR "Could not remove (most likely for want of the rights to):\n  ${failed}\n"
    "So not all of the installation is removed: ${RA3_INSTALL_RECORD} now lists what is left "
    "of it.\nRun this again as root (or with sudo):\n  ${again}")
  # A new record is put in the old one's place, since that may belong to root (after
  # `sudo cmake --install`) in a folder of the user's.
  list(JOIN left "\n" text)
  file(WRITE "${RA3_INSTALL_RECORD}.new" "${text}\n")
  file(RENAME "${RA3_INSTALL_RECORD}.new" "${RA3_INSTALL_RECORD}")
  return()
endif()
file(REMOVE "${RA3_INSTALL_RECORD}")
if(EXISTS "${RA3_INSTALL_RECORD}")
  message(WARNING "The installation is removed, but its record ${RA3_INSTALL_RECORD} could "
    "not be: remove it yourself.")
endif()
