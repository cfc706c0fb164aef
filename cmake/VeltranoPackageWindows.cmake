# SPDX-License-Identifier: GPL-3.0-or-later
# The release for Windows users: `cmake --build <dir> --target package` gives
# Veltrano-<version>-win64.zip and, from the same files, the installer
# Veltrano-<version>-win64-setup.exe (packaging/windows/installer.nsi.in, made with NSIS): both
# hold Veltrano.exe, veltrano-convert.exe, the Qt DLLs and plugins that the window needs and no
# others, the MinGW run-time DLLs that Qt needs, Qt's translations (reporter/), README.txt, COPYING
# and the licences of what they ship (licenses/). Whatever is installed here is in both: the installer's file list, and the list
# its uninstaller removes, are made from what CPack staged.
# Veltrano.exe is already stripped and stamped by its build (and stamped again where it is
# installed); everything else is stripped here.
if(NOT TARGET Veltrano)
  return()
endif()

# The programs' own rules put them at the top (CMAKE_INSTALL_BINDIR is "." on Windows); Qt's
# targets are seen only in the folders that look for them.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

set(veltrano_qt_dlls Qt6::Core Qt6::Gui Qt6::Widgets)
set(veltrano_qt_plugins "Qt6::QWindowsIntegrationPlugin=platforms"
                        "Qt6::QWindowsVistaStylePlugin=styles")
set(veltrano_strip "")
foreach(dll IN LISTS veltrano_qt_dlls)
  install(FILES $<TARGET_FILE:${dll}> DESTINATION .)
  list(APPEND veltrano_strip "$<TARGET_FILE_NAME:${dll}>")
endforeach()
foreach(entry IN LISTS veltrano_qt_plugins)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 plugin)
  list(GET entry 1 folder)
  if(NOT TARGET ${plugin})
    message(FATAL_ERROR "Qt for Windows lacks ${plugin}")
  endif()
  install(FILES $<TARGET_FILE:${plugin}> DESTINATION ${folder})
  list(APPEND veltrano_strip "${folder}/$<TARGET_FILE_NAME:${plugin}>")
endforeach()

# Qt's DLLs are linked against the compiler's run-time DLLs; the programs have it built in.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The compiler has no ${dll}")
  endif()
  install(FILES "${path}" DESTINATION .)
  list(APPEND veltrano_strip "${dll}")
endforeach()
list(APPEND veltrano_strip "$<TARGET_FILE_NAME:veltrano-convert>")

# veltrano_windows_text(<source> <path in the package>): ships a text file with the CR LF line ends
# that Windows' editors expect (older Notepads show LF text as one line). The copy is made when
# CMake configures, again whenever the source changes.
function(veltrano_windows_text source destination)
  set(copy ${PROJECT_BINARY_DIR}/windows-text/${destination})
  file(READ "${source}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE "${copy}.new" "${text}")
  file(COPY_FILE "${copy}.new" "${copy}" ONLY_IF_DIFFERENT)
  file(REMOVE "${copy}.new")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
  get_filename_component(folder "${destination}" DIRECTORY)
  if(folder STREQUAL "")
    set(folder .)
  endif()
  install(FILES "${copy}" DESTINATION "${folder}")
endfunction()

# Where the source of the shipped Qt is to be had: the Debian source package and the configure
# options that scripts/build-qt-windows.sh noted beside the Qt it built.
set(qt_stamp "${QT6_INSTALL_PREFIX}/veltrano-qt.stamp")
if(NOT EXISTS "${qt_stamp}")
  message(FATAL_ERROR "${qt_stamp} is missing: the release ships only a Qt built by "
                      "scripts/build-qt-windows.sh, whose source it can name")
endif()
file(STRINGS "${qt_stamp}" VELTRANO_QT_SOURCE REGEX "^source " LIMIT_COUNT 1)
file(STRINGS "${qt_stamp}" VELTRANO_QT_OPTIONS REGEX "^options " LIMIT_COUNT 1)
string(REGEX REPLACE "^source " "" VELTRANO_QT_SOURCE "${VELTRANO_QT_SOURCE}")
string(REGEX REPLACE "^options " "" VELTRANO_QT_OPTIONS "${VELTRANO_QT_OPTIONS}")
set(VELTRANO_QT_PATCHES_LEFT_OUT "none")
if(EXISTS "${QT6_INSTALL_PREFIX}/veltrano-qt-patches-left-out.txt")
  file(STRINGS "${QT6_INSTALL_PREFIX}/veltrano-qt-patches-left-out.txt" left_out REGEX ".")
  if(left_out)
    list(JOIN left_out ", " VELTRANO_QT_PATCHES_LEFT_OUT)
  endif()
endif()
# Qt's translations of its own texts (reporter/) come from Debian's package as they are.
execute_process(COMMAND dpkg-query -W "-f=\${source:Package} \${source:Version}" qt6-translations-l10n
                OUTPUT_VARIABLE translations_source RESULT_VARIABLE failed)
if(failed OR NOT translations_source MATCHES "^([^ ]+) ([^ ]+)$")
  message(FATAL_ERROR "cannot tell the source of Qt's translations (qt6-translations-l10n)")
endif()
set(VELTRANO_QT_TRANSLATIONS_PACKAGE ${CMAKE_MATCH_1})
set(VELTRANO_QT_TRANSLATIONS_VERSION ${CMAKE_MATCH_2})
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/LICENSES.txt.in
               ${PROJECT_BINARY_DIR}/windows-text/licenses.txt @ONLY)

# What the packages carry besides the programs and the DLLs, one line a file: <path in the
# package>=<source>. The licences are Debian's copyright files of the packages whose files are
# shipped (they hold the licence texts the GPL's and LGPL's do not).
set(veltrano_windows_texts
  "README.txt=${PROJECT_SOURCE_DIR}/packaging/windows/README.txt"
  "COPYING=${PROJECT_SOURCE_DIR}/COPYING"
  "licenses/README.txt=${PROJECT_BINARY_DIR}/windows-text/licenses.txt"
  "licenses/LGPL-3.txt=/usr/share/common-licenses/LGPL-3"
  "licenses/Qt.txt=/usr/share/doc/libqt6core6/copyright"
  "licenses/Qt-translations.txt=/usr/share/doc/qt6-translations-l10n/copyright"
  "licenses/GCC-runtime.txt=/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright"
  "licenses/MinGW-w64.txt=/usr/share/doc/mingw-w64-x86-64-dev/copyright"
  "licenses/CLI11.txt=/usr/share/doc/libcli11-dev/copyright"
  "licenses/zlib.txt=/usr/share/doc/libz-mingw-w64-dev/copyright")
foreach(entry IN LISTS veltrano_windows_texts)
  string(FIND "${entry}" "=" at)
  string(SUBSTRING "${entry}" 0 ${at} destination)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${entry}" ${at} -1 source)
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "${destination} is made from ${source}, which is missing")
  endif()
  veltrano_windows_text("${source}" "${destination}")
endforeach()

if(CMAKE_STRIP)
  install(CODE "
    foreach(file IN ITEMS ${veltrano_strip})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
                      RESULT_VARIABLE failed)
      if(failed)
        message(FATAL_ERROR \"cannot strip \${file}\")
      endif()
    endforeach()")
endif()

# The installer is made by CPack's External generator: CPack stages the same installation as for
# the zip, and the script turns the staged files into the installer with makensis.
find_program(MAKENSIS makensis)
set(CPACK_GENERATOR ZIP)
if(MAKENSIS)
  list(APPEND CPACK_GENERATOR External)
else()
  message(STATUS "The package has no installer: makensis (Debian: nsis) is missing")
endif()
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/VeltranoInstaller.cmake)
set(CPACK_VELTRANO_MAKENSIS "${MAKENSIS}")
set(CPACK_VELTRANO_NSI ${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi.in)
set(CPACK_PACKAGE_NAME Veltrano)
set(CPACK_PACKAGE_VENDOR "The Veltrano developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "DMR user database to TYT MD9600/MD2017 contacts converter")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "Veltrano-${PROJECT_VERSION}-win64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# Stripping after the stamp would make Veltrano.exe damaged: the steps above did it before.
set(CPACK_STRIP_FILES OFF)
include(CPack)
