# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# A record of what `cmake --install` made, for its removal. Before the first file is installed,
# the installation notes which of its folders (and of the folders above them) are missing;
# after the last, it writes <build dir>/install_record.txt: the files it installed and the
# folders it had to make. <build dir>/uninstall.cmake removes those files, then those folders
# where they are empty; a folder that was there before stays, whatever it holds:
#
#   cmake -P <build dir>/uninstall.cmake
#
# Included by the top-level CMakeLists.txt ahead of every install rule. The folders that the
# install rules install into are named with ra3_install_folders(); an installation that puts
# a file anywhere else fails, since the record could not tell whether it made that folder
# (it fails once the record is written: the removal takes that file too, not its folders).
function(ra3_install_folders)
  set_property(GLOBAL APPEND PROPERTY RA3_INSTALL_FOLDERS ${ARGN})
endfunction()

if(NOT (UNIX AND NOT APPLE))
  return()
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake ${PROJECT_BINARY_DIR}/uninstall.cmake
  COPYONLY)
set(ra3_install_steps ${CMAKE_CURRENT_LIST_DIR}/record-install.cmake)
set(ra3_install_folders_file ${PROJECT_BINARY_DIR}/packaging/install-folders.txt)
install(CODE "
  set(ra3_record_step before)
  set(ra3_record_folders_file \"${ra3_install_folders_file}\")
  include(\"${ra3_install_steps}\")")

# Once every install rule is declared: the folders they named, and the step after the last.
function(ra3_install_record_close)
  get_property(folders GLOBAL PROPERTY RA3_INSTALL_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  list(JOIN folders "\n" text)
  file(CONFIGURE OUTPUT ${ra3_install_folders_file} CONTENT "${text}\n")
  install(CODE "
    set(ra3_record_step after)
    if(NOT DEFINED RA3_INSTALL_RECORD)
      set(RA3_INSTALL_RECORD \"${PROJECT_BINARY_DIR}/install_record.txt\")
    endif()
    include(\"${ra3_install_steps}\")")
endfunction()
cmake_language(DEFER CALL ra3_install_record_close)
