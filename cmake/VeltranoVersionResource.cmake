# SPDX-License-Identifier: GPL-3.0-or-later
# veltrano_embed_version_resource(<target> <name=value>...)
# Compiles a VERSIONINFO resource holding the given strings into a Windows program file. Its one
# language is German with the Windows-1252 code page; a ProductVersion of four numbers also
# becomes the resource's numeric file and product version. Works with windres (MinGW) and rc.exe.
enable_language(RC)

function(veltrano_embed_version_resource target)
  set(numeric "0,0,0,0")
  set(strings "")
  foreach(entry IN LISTS ARGN)
    string(FIND "${entry}" "=" cut)
    if(cut LESS 1)
      message(FATAL_ERROR "veltrano_embed_version_resource: '${entry}' is not name=value")
    endif()
    string(SUBSTRING "${entry}" 0 ${cut} name)
    math(EXPR start "${cut} + 1")
    string(SUBSTRING "${entry}" ${start} -1 value)
    # A quote inside a resource string is written twice.
    string(REPLACE "\"" "\"\"" value "${value}")
    string(APPEND strings "      VALUE \"${name}\", \"${value}\"\n")
    if(name STREQUAL "ProductVersion" AND value MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
      set(numeric "${CMAKE_MATCH_1},${CMAKE_MATCH_2},${CMAKE_MATCH_3},${CMAKE_MATCH_4}")
    endif()
  endforeach()

  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc")
  file(GENERATE OUTPUT "${rc}" CONTENT
"// Generated: the version information of ${target}.
1 VERSIONINFO
FILEVERSION ${numeric}
PRODUCTVERSION ${numeric}
FILEFLAGSMASK 0x3f
FILEFLAGS 0
FILEOS 0x40004
FILETYPE 1
FILESUBTYPE 0
BEGIN
  BLOCK \"StringFileInfo\"
  BEGIN
    BLOCK \"040704E4\"
    BEGIN
${strings}    END
  END
  BLOCK \"VarFileInfo\"
  BEGIN
    VALUE \"Translation\", 0x0407, 1252
  END
END
")
  target_sources(${target} PRIVATE "${rc}")
endfunction()
