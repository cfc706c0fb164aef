# The release zip for Windows users: `cmake --build <dir> --target package` gives
# Veltrano-<version>-win64.zip with Veltrano.exe, veltrano-convert.exe, the Qt DLLs and plugins
# that the window needs and no others, the MinGW run-time DLLs that Qt needs, and README.txt.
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

install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/README.txt DESTINATION .)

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

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Veltrano)
set(CPACK_PACKAGE_VENDOR Veltrano)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "Veltrano-${PROJECT_VERSION}-win64")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# Stripping after the stamp would make Veltrano.exe damaged: the steps above did it before.
set(CPACK_STRIP_FILES OFF)
include(CPack)
