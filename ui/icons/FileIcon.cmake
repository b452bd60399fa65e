# SPDX-FileCopyrightText: 2026 Gli sviluppatori di ra3
# SPDX-License-Identifier: MIT
# The icon of a Windows file (ra3.exe, its installer): the drawing ra3.svg rendered at 16, 24,
# 32, 48 and 256 pixels when ra3 is built, so that each of Explorer's views finds its own
# size instead of blowing up a small one; the four small images as bitmaps with an alpha
# channel, the large one as PNG, as Windows stores them. rsvg-convert (librsvg2-bin) renders,
# icotool (icoutils) packs; both give the same bytes on every build.
set(RA3_ICON_DRAWING ${CMAKE_CURRENT_LIST_DIR}/ra3.svg)

function(ra3_add_file_icon icon)
  find_program(RA3_RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(RA3_ICOTOOL icotool REQUIRED)
  get_filename_component(stem "${icon}" NAME_WE)
  get_filename_component(folder "${icon}" DIRECTORY)
  set(small)
  foreach(size 16 24 32 48 256)
    set(image ${folder}/${stem}-${size}.png)
    add_custom_command(OUTPUT ${image}
      COMMAND ${RA3_RSVG_CONVERT} --width=${size} --height=${size} --output=${image}
        ${RA3_ICON_DRAWING}
      DEPENDS ${RA3_ICON_DRAWING}
      VERBATIM)
    if(size EQUAL 256)
      set(large ${image})
    else()
      list(APPEND small ${image})
    endif()
  endforeach()
  add_custom_command(OUTPUT ${icon}
    COMMAND ${RA3_ICOTOOL} --create --output=${icon} ${small} --raw=${large}
    DEPENDS ${small} ${large}
    COMMENT "Making the file icon ${stem}.ico: 16, 24, 32, 48 and 256 pixels"
    VERBATIM)
endfunction()
