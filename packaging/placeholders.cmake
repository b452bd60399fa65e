# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The identity settings ship as placeholders of example.org, fit for a build of one's own but
# not for a release: the author box, the package's home page, the manual pages, the metainfo
# and the Windows uninstall entry would all name example.org. While any of them holds its
# placeholder, cmake (when it configures) and cpack (when it packages) say which to set.
# Read by packaging/CMakeLists.txt and packaging/windows/CMakeLists.txt, and by the CPack
# project file that they write (RA3_PLACEHOLDER_VALUES: name=value pairs for cpack).
# The warning is for those who make a release: RA3_PLACEHOLDER_WARNING=OFF keeps it out of a
# build that is none, as scripts/run and scripts/test set it for theirs.
get_property(role GLOBAL PROPERTY CMAKE_ROLE)
if(role STREQUAL "PROJECT")  # not when cpack reads this file
  option(RA3_PLACEHOLDER_WARNING "Warn while identity settings hold example.org placeholders" ON)
endif()

function(ra3_warn_about_placeholders)
  if(DEFINED RA3_PLACEHOLDER_WARNING AND NOT RA3_PLACEHOLDER_WARNING)
    return()
  endif()
  set(unset_names)
  foreach(name RA3_APP_ID RA3_HOMEPAGE_URL RA3_CONTACT RA3_DOWNLOAD_URL RA3_EMAIL)
    if("${${name}}" MATCHES "(^|[./@])example\\.(org|com|net)([/:]|$)|^org\\.example\\.")
      list(APPEND unset_names ${name})
    endif()
  endforeach()
  if(unset_names)
    list(JOIN unset_names ", " listed)
    message(WARNING "ra3: the build settings ${listed} still hold their example.org "
      "placeholders, which the package, the installer, the metainfo, the manual pages and the "
      "author box would carry. For a release, set them when configuring, e.g. "
      "cmake -DRA3_APP_ID=io.github.someone.ra3 -DRA3_HOMEPAGE_URL=https://... "
      "-DRA3_CONTACT=someone@... (see \"Releases\" in the README).")
  endif()
endfunction()

# Writes the file that cpack reads before packaging (CPACK_PROJECT_CONFIG_FILE): the same
# check, with this build's values.
function(ra3_cpack_placeholder_check file)
  set(text "# Written by ra3's build: warns while identity settings are placeholders.\n")
  foreach(name RA3_APP_ID RA3_HOMEPAGE_URL RA3_CONTACT RA3_DOWNLOAD_URL RA3_EMAIL
      RA3_PLACEHOLDER_WARNING)
    string(APPEND text "set(${name} [==[${${name}}]==])\n")
  endforeach()
  string(APPEND text "include([==[${CMAKE_CURRENT_FUNCTION_LIST_FILE}]==])\n"
    "ra3_warn_about_placeholders()\n")
  file(WRITE ${file} "${text}")
endfunction()
