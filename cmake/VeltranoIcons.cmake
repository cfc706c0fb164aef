# SPDX-License-Identifier: GPL-3.0-or-later
# The program's icon: one drawing, and the pictures in the sizes of the icon theme made from it at
# build time.
set(VELTRANO_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/veltrano.svg)
set(VELTRANO_ICON_SIZES 16 32 48 64 128 256)
set(VELTRANO_ICON_DIR ${PROJECT_BINARY_DIR}/icons)

# veltrano_icon_pictures(<out var>): adds the rules that draw <size>.png in VELTRANO_ICON_DIR for
# every size, and sets <out var> to their paths. Call it in the folder of a target that uses them.
function(veltrano_icon_pictures out_var)
  find_program(RSVG_CONVERT rsvg-convert)
  if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert (Debian: librsvg2-bin) is needed to draw the icon")
  endif()
  set(pictures "")
  foreach(size IN LISTS VELTRANO_ICON_SIZES)
    set(png ${VELTRANO_ICON_DIR}/${size}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VELTRANO_ICON_DIR}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${VELTRANO_ICON_SVG}
      DEPENDS ${VELTRANO_ICON_SVG}
      COMMENT "Drawing the ${size} pixel icon"
      VERBATIM)
    list(APPEND pictures ${png})
  endforeach()
  set(${out_var} ${pictures} PARENT_SCOPE)
endfunction()

# veltrano_embed_icon(<target>): gives a Windows program file the program's icon as its first
# icon resource (ID 1, the one Explorer, the task bar and "Apps & features" show), with a picture
# for each size from 16 to 256 pixels drawn from the same drawing: the smaller ones as bitmaps,
# 256 as PNG, as Windows' own icons have them. Needs icotool (Debian: icoutils).
function(veltrano_embed_icon target)
  set(ico ${VELTRANO_ICON_DIR}/windows/veltrano.ico)
  if(NOT TARGET veltrano_windows_icon)
    find_program(RSVG_CONVERT rsvg-convert)
    find_program(ICOTOOL icotool)
    if(NOT RSVG_CONVERT OR NOT ICOTOOL)
      message(FATAL_ERROR "rsvg-convert and icotool (Debian: librsvg2-bin, icoutils) are needed "
                          "to make the program's icon")
    endif()
    set(draw "")
    set(bitmaps "")
    foreach(size IN LISTS VELTRANO_ICON_SIZES)
      set(png ${VELTRANO_ICON_DIR}/windows/${size}.png)
      list(APPEND draw COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png}
           ${VELTRANO_ICON_SVG})
      if(size LESS 256)
        list(APPEND bitmaps ${png})
      endif()
    endforeach()
    add_custom_command(OUTPUT ${ico}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VELTRANO_ICON_DIR}/windows
      ${draw}
      COMMAND ${ICOTOOL} --create --output ${ico} ${bitmaps}
              --raw=${VELTRANO_ICON_DIR}/windows/256.png
      DEPENDS ${VELTRANO_ICON_SVG}
      COMMENT "Making the program's Windows icon"
      VERBATIM)
    add_custom_target(veltrano_windows_icon DEPENDS ${ico})
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_icon.rc)
  file(GENERATE OUTPUT ${rc} CONTENT "// Generated: the icon of ${target}.\n1 ICON \"${ico}\"\n")
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} veltrano_windows_icon)
endfunction()
