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
