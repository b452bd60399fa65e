# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The two steps of the record of an installation (packaging/install-record.cmake), run by
# `cmake --install` in the scope of its install script, with ra3_record_step set:
#   before  ahead of the first file: notes which install folders, and which folders above
#           them, are missing (the folders, one a line, in ${ra3_record_folders_file},
#           relative to the prefix or absolute)
#   after   behind the last file: writes ${RA3_INSTALL_RECORD}, the files installed
#           ("file <path>") and the missing folders that now hold them ("folder <path>"),
#           with what a record already there holds (an earlier installation from this build
#           that was not removed yet)
# The record's paths are the ones on disk, DESTDIR included, absolute and normalised.
# CPack installs into a staging folder of its own, which it packages and removes: no record.
cmake_policy(VERSION 3.25)
if(CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/" OR "$ENV{DESTDIR}" MATCHES "/_CPack_Packages/")
  return()
endif()

# A path on disk of an installed file: DESTDIR (which the manifest leaves out) ahead of it, made
# absolute (a DESTDIR or a prefix may be relative to the working folder) and normalised
# ("/r/" and "/r" are one DESTDIR), without a closing "/".
function(ra3_record_path path out)
  set(path "$ENV{DESTDIR}${path}")
  cmake_path(ABSOLUTE_PATH path NORMALIZE)
  string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The record is a text of one path a line, read back byte for byte (any encoding) as a CMake
# list: a path with a line break, a ";", a square bracket or a backslash would be cut or
# joined to the next one. Such an installation stops before its first file.
function(ra3_record_check_path path what)
  if(path MATCHES "[][;\\\n]")
    message(FATAL_ERROR "ra3: cannot install into ${what} \"${path}\": the record of the "
      "installation, from which uninstall.cmake removes it, cannot hold a path with a line "
      "break, a \";\", a square bracket (\"[\" or \"]\") or a backslash. Nothing was "
      "installed; choose another prefix (or DESTDIR).")
  endif()
endfunction()

if(ra3_record_step STREQUAL "before")
  ra3_record_check_path("${CMAKE_INSTALL_PREFIX}" "the prefix")
  ra3_record_check_path("$ENV{DESTDIR}" "DESTDIR")
  file(READ "${ra3_record_folders_file}" folders)
  string(REPLACE "\n" ";" folders "${folders}")
  set(looked_at)
  set(missing)
  foreach(folder IN LISTS folders)
    if(folder STREQUAL "")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${folder}")
      set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    ra3_record_path("${folder}" folder)
    ra3_record_check_path("${folder}" "the folder")
    # The folder and each above it up to /.
    while(NOT folder IN_LIST looked_at)
      list(APPEND looked_at "${folder}")
      if(NOT IS_DIRECTORY "${folder}")
        list(APPEND missing "${folder}")
      endif()
      cmake_path(GET folder PARENT_PATH parent)
      if(parent STREQUAL folder)
        break()
      endif()
      set(folder "${parent}")
    endwhile()
  endforeach()
  set_property(GLOBAL PROPERTY RA3_INSTALL_LOOKED_AT "${looked_at}")
  set_property(GLOBAL PROPERTY RA3_INSTALL_MISSING "${missing}")
  return()
endif()

get_property(looked_at GLOBAL PROPERTY RA3_INSTALL_LOOKED_AT)
get_property(missing GLOBAL PROPERTY RA3_INSTALL_MISSING)
set(files)
set(made)
if(EXISTS "${RA3_INSTALL_RECORD}")
  file(READ "${RA3_INSTALL_RECORD}" lines)
  string(REPLACE "\n" ";" lines "${lines}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^file (.+)$")
      list(APPEND files "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^folder (.+)$")
      list(APPEND made "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endif()
set(unknown)
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  ra3_record_path("${file}" file)
  list(APPEND files "${file}")
  cmake_path(GET file PARENT_PATH folder)
  if(NOT folder IN_LIST looked_at)
    list(APPEND unknown "${file}")
    continue()
  endif()
  while(folder IN_LIST missing AND NOT folder IN_LIST made)
    list(APPEND made "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES files)
list(REMOVE_DUPLICATES made)
set(text "")
foreach(file IN LISTS files)
  string(APPEND text "file ${file}\n")
endforeach()
foreach(folder IN LISTS made)
  string(APPEND text "folder ${folder}\n")
endforeach()
file(WRITE "${RA3_INSTALL_RECORD}" "${text}")
# Written first, so that uninstall.cmake can still take every file: only the folders that such
# a file may have needed are not known.
if(unknown)
  list(JOIN unknown "\n  " unknown)
  message(FATAL_ERROR "ra3: these files were installed into a folder that the record of the "
    "installation did not look at before:\n  ${unknown}\n"
    "The files are installed and recorded in ${RA3_INSTALL_RECORD}: "
    "cmake -P uninstall.cmake of this build removes them, but not the folders made for them. "
    "Name their folders with ra3_install_folders() (packaging/install-record.cmake).")
endif()
