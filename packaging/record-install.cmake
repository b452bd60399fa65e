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
# The record's paths are the ones on disk, DESTDIR included.
# CPack installs into a staging folder of its own, which it packages and removes: no record.
cmake_policy(VERSION 3.25)
if(CMAKE_INSTALL_PREFIX MATCHES "/_CPack_Packages/" OR "$ENV{DESTDIR}" MATCHES "/_CPack_Packages/")
  return()
endif()

if(ra3_record_step STREQUAL "before")
  file(STRINGS "${ra3_record_folders_file}" folders)
  set(looked_at)
  set(missing)
  foreach(folder IN LISTS folders)
    if(NOT IS_ABSOLUTE "${folder}")
      set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    set(folder "$ENV{DESTDIR}${folder}")
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)  # a prefix may be relative to the working folder
    string(REGEX REPLACE "(.)/$" "\\1" folder "${folder}")  # "/usr/" and "/usr" are one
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
  file(STRINGS "${RA3_INSTALL_RECORD}" lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^file (.+)$")
      list(APPEND files "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^folder (.+)$")
      list(APPEND made "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endif()
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  set(file "$ENV{DESTDIR}${file}")  # the manifest leaves DESTDIR out
  list(APPEND files "${file}")
  cmake_path(GET file PARENT_PATH folder)
  if(NOT folder IN_LIST looked_at)
    message(FATAL_ERROR "ra3: ${file} was installed into a folder that the record of the "
      "installation did not look at before; name its folder with ra3_install_folders() "
      "(packaging/install-record.cmake)")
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
