# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the installer Veltrano-<version>-win64-setup.exe from a staged installation with makensis
# and packaging/windows/installer.nsi.in. The installer's list of files, and the list that its
# uninstaller removes, are both made here from the staged files, so that a file added to the
# installation (one install() rule) is installed and uninstalled with no edit here.
#
# Run by CPack's External generator (VeltranoPackageWindows.cmake), which stages the installation
# and reads CPACK_EXTERNAL_BUILT_PACKAGES; or on its own, as the tests make an installer of
# another version from a staged folder:
#   cmake -DSTAGE=<folder> -DVERSION=<version> -DOUTPUT=<setup.exe> -DMAKENSIS=<makensis>
#         -DNSI=<installer.nsi.in> [-DVENDOR=<publisher>] -P VeltranoInstaller.cmake
cmake_minimum_required(VERSION 3.25)

if(DEFINED CPACK_TEMPORARY_DIRECTORY)
  set(STAGE "${CPACK_TEMPORARY_DIRECTORY}")
  if(IS_DIRECTORY "${STAGE}/${CPACK_PACKAGE_FILE_NAME}")
    set(STAGE "${STAGE}/${CPACK_PACKAGE_FILE_NAME}")
  endif()
  set(VERSION "${CPACK_PACKAGE_VERSION}")
  set(VENDOR "${CPACK_PACKAGE_VENDOR}")
  set(MAKENSIS "${CPACK_VELTRANO_MAKENSIS}")
  set(NSI "${CPACK_VELTRANO_NSI}")
  set(OUTPUT "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}-setup.exe")
endif()
foreach(name STAGE VERSION OUTPUT MAKENSIS NSI)
  if(NOT ${name})
    message(FATAL_ERROR "VeltranoInstaller.cmake needs ${name}")
  endif()
endforeach()
if(NOT VENDOR)
  set(VENDOR "The Veltrano developers")
endif()
get_filename_component(work "${OUTPUT}" DIRECTORY)
get_filename_component(name "${OUTPUT}" NAME_WLE)
set(work "${work}/${name}-nsis")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")

# NSIS strings: "$" starts a variable and "$\"" is a quote.
function(nsis_quote out_var text)
  string(REPLACE "$" "$$" text "${text}")
  string(REPLACE "\"" "$\\\"" text "${text}")
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${STAGE}" "${STAGE}/*")
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "nothing is staged in ${STAGE}")
endif()
set(folders "")
set(bytes 0)
foreach(file IN LISTS files)
  get_filename_component(folder "${file}" DIRECTORY)
  list(APPEND folders "${folder}")
  file(SIZE "${STAGE}/${file}" size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
list(REMOVE_DUPLICATES folders)
list(SORT folders)

set(install "")
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" windows_folder "${folder}")
  nsis_quote(windows_folder "${windows_folder}")
  if(folder STREQUAL "")
    string(APPEND install "  SetOutPath \"$INSTDIR\"\n")
  else()
    string(APPEND install "  SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
  endif()
  foreach(file IN LISTS files)
    get_filename_component(file_folder "${file}" DIRECTORY)
    if(file_folder STREQUAL folder)
      nsis_quote(source "${STAGE}/${file}")
      string(APPEND install "  File \"${source}\"\n")
    endif()
  endforeach()
endforeach()

# Files and folders apart: the uninstaller tells whether every file went before it takes the
# folders away.
set(uninstall "")
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" windows_file "${file}")
  nsis_quote(windows_file "${windows_file}")
  string(APPEND uninstall "  Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
# The deepest folders first; RMDir without /r leaves a folder that holds anything else.
set(uninstall_folders "")
list(REVERSE folders)
foreach(folder IN LISTS folders)
  if(NOT folder STREQUAL "")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    nsis_quote(windows_folder "${windows_folder}")
    string(APPEND uninstall_folders "  RMDir \"$INSTDIR\\${windows_folder}\"\n")
  endif()
endforeach()
file(WRITE "${work}/install_files.nsh" "${install}")
file(WRITE "${work}/uninstall_files.nsh" "${uninstall}")
file(WRITE "${work}/uninstall_folders.nsh" "${uninstall_folders}")

# Windows' version resource wants four numbers.
string(REGEX MATCHALL "[0-9]+" numbers "${VERSION}")
list(APPEND numbers 0 0 0 0)
list(SUBLIST numbers 0 4 numbers)
list(JOIN numbers "." VELTRANO_VI_VERSION)
math(EXPR VELTRANO_SIZE_KB "(${bytes} + 1023) / 1024")
nsis_quote(VELTRANO_VERSION "${VERSION}")
nsis_quote(VELTRANO_VENDOR "${VENDOR}")
nsis_quote(VELTRANO_OUTFILE "${OUTPUT}")
set(VELTRANO_INSTALL_NSH "${work}/install_files.nsh")
set(VELTRANO_UNINSTALL_NSH "${work}/uninstall_files.nsh")
set(VELTRANO_UNINSTALL_FOLDERS_NSH "${work}/uninstall_folders.nsh")
configure_file("${NSI}" "${work}/installer.nsi" @ONLY)

execute_process(COMMAND "${MAKENSIS}" -V2 -INPUTCHARSET UTF8 -NOCD "${work}/installer.nsi"
                WORKING_DIRECTORY "${work}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(failed)
  message(FATAL_ERROR "makensis failed:\n${log}")
endif()
message(STATUS "Installer: ${OUTPUT}")
set(CPACK_EXTERNAL_BUILT_PACKAGES "${OUTPUT}")
