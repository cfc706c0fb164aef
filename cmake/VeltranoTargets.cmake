# SPDX-License-Identifier: GPL-3.0-or-later
# Shared settings of every target of the project: warnings, sanitizers, hardening, tests.

# The hardening of optimised builds for Linux, as Debian builds its packages: bind now with
# read-only relocations, PIE, the stack protector, fortified functions and stack clash protection.
# Each only where the packager's flags say nothing of it (dpkg-buildflags gives some of them
# already): a second -D_FORTIFY_SOURCE, or one that the compiler predefines, is a redefinition,
# which -Werror makes an error. Not with the sanitizers or the fuzzer, whose run-time intercepts
# what fortification replaces; not for Windows, where the stack protector needs MinGW's libssp
# beside the program.
#
# veltrano_hardening_flags(): sets VELTRANO_HARDENING_COMPILE and VELTRANO_HARDENING_LINK (options
# for the optimised configurations) and VELTRANO_HARDENING_PIE.
function(veltrano_hardening_flags)
  set(compile "")
  set(link "")
  set(pie OFF)
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"
     AND NOT VELTRANO_SANITIZE AND NOT VELTRANO_BUILD_FUZZ)
    include(CheckCXXCompilerFlag)
    check_cxx_compiler_flag(-fstack-clash-protection VELTRANO_HAS_STACK_CLASH_PROTECTION)
    foreach(config Release RelWithDebInfo MinSizeRel)
      string(TOUPPER ${config} upper)
      set(cxx_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${upper}}")
      set(link_flags "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${upper}}")
      set(when "$<CONFIG:${config}>")
      if(NOT cxx_flags MATCHES "_FORTIFY_SOURCE")
        # With the configuration's optimisation, as fortification needs it.
        separate_arguments(probe_flags UNIX_COMMAND "${cxx_flags}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${probe_flags} -dM -E -x c++ /dev/null
                        OUTPUT_VARIABLE predefined ERROR_QUIET)
        if(NOT predefined MATCHES "#define _FORTIFY_SOURCE")
          list(APPEND compile "$<${when}:-D_FORTIFY_SOURCE=2>")
        endif()
      endif()
      if(NOT cxx_flags MATCHES "-f(no-)?stack-protector")
        list(APPEND compile "$<${when}:-fstack-protector-strong>")
      endif()
      if(VELTRANO_HAS_STACK_CLASH_PROTECTION
         AND NOT cxx_flags MATCHES "-f(no-)?stack-clash-protection")
        list(APPEND compile "$<${when}:-fstack-clash-protection>")
      endif()
      # -Wl,-z,relro, -z relro, -Wl,-znorelro, ... and likewise now or lazy.
      if(NOT link_flags MATCHES "(^|[ ,=]|-z)(no)?relro($|[ ,])")
        list(APPEND link "$<${when}:LINKER:-z,relro>")
      endif()
      if(NOT link_flags MATCHES "(^|[ ,=]|-z)(now|lazy)($|[ ,])")
        list(APPEND link "$<${when}:LINKER:-z,now>")
      endif()
    endforeach()
    # Position independence is a property of the target, the same in every configuration: set
    # for the one that is built.
    string(TOUPPER "${CMAKE_BUILD_TYPE}" upper)
    set(flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${upper}} ${CMAKE_EXE_LINKER_FLAGS}")
    string(APPEND flags " ${CMAKE_EXE_LINKER_FLAGS_${upper}}")
    if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
       AND NOT flags MATCHES "-(f(no-)?)?(pie|PIE)($| )|-no-pie")
      set(pie ON)
    endif()
  endif()
  set(VELTRANO_HARDENING_COMPILE "${compile}" PARENT_SCOPE)
  set(VELTRANO_HARDENING_LINK "${link}" PARENT_SCOPE)
  set(VELTRANO_HARDENING_PIE ${pie} PARENT_SCOPE)
endfunction()
veltrano_hardening_flags()
if(VELTRANO_HARDENING_PIE)
  # The policy of CMake 3.14 on: POSITION_INDEPENDENT_CODE also links with -pie.
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
endif()

# veltrano_target_options(<target>): C++20 without compiler extensions, the warnings (and -Werror
# in CI), the sanitizers when enabled, and the hardening above.
function(veltrano_target_options target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wno-sign-conversion)
    if(VELTRANO_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(VELTRANO_SANITIZE)
      target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                               -fno-sanitize-recover=undefined
                                               -fno-omit-frame-pointer)
      target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
  endif()
  target_compile_options(${target} PRIVATE ${VELTRANO_HARDENING_COMPILE})
  target_link_options(${target} PRIVATE ${VELTRANO_HARDENING_LINK})
  if(VELTRANO_HARDENING_PIE)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
endfunction()

# veltrano_include_root(<target> <folder> PUBLIC|PRIVATE|INTERFACE): the headers of <folder> are
# included as "<folder>/<name>.h" through a root that holds that folder alone, so that only what
# links the layer finds them (and a layer cannot reach the headers of one it does not use).
function(veltrano_include_root target folder scope)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# Windows programs get their version information and their manifest as resources; the resource
# compiler is enabled here, at the top directory, so that programs in every folder can use it.
if(WIN32)
  include(VeltranoVersionResource)
  include(VeltranoManifest)
endif()

# data folder with the real user databases; tests and benchmarks skip when it is absent
set(VELTRANO_DATA_DIR "${CMAKE_SOURCE_DIR}/../shared/data" CACHE PATH
    "Folder holding the real user databases (users.csv)")

# add_veltrano_test(<name> <sources...> [LIBS <libs...>] [GTEST] [QTEST] [ENV <k=v...>]
#                   [LABELS <labels...>] [WRAPPER <cmd...>])
# Creates the test executable in <build>/bin, links it, applies the warnings and registers it.
# GTEST links GoogleTest's main; QTEST links Qt Test and runs on the offscreen platform.
function(add_veltrano_test name)
  cmake_parse_arguments(ARG "GTEST;QTEST" "" "LIBS;ENV;LABELS;WRAPPER" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  veltrano_target_options(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  # The shared helpers: "tests/support/...".
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE
    VELTRANO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VELTRANO_DATA_DIR="${VELTRANO_DATA_DIR}"
    VELTRANO_VERSION="${PROJECT_VERSION}"
    VELTRANO_ORIGINAL_FILENAME="${VELTRANO_ORIGINAL_FILENAME}")
  if(ARG_GTEST AND CMAKE_CROSSCOMPILING)
    # No GoogleTest package for the target system: build Debian's sources once in this build.
    if(NOT TARGET GTest::gtest_main)
      set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
      add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    endif()
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
  elseif(ARG_GTEST)
    find_package(GTest REQUIRED)
    target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
  endif()
  set(env ${ARG_ENV})
  if(ARG_QTEST)
    find_package(Qt6 REQUIRED COMPONENTS Test Widgets)
    target_link_libraries(${name} PRIVATE Qt6::Test)
    list(APPEND env QT_QPA_PLATFORM=offscreen)
    if(WIN32 AND CMAKE_CROSSCOMPILING)
      # Wine hands the QT_ variables to Windows programs only under the name WINEQT_...
      list(APPEND env WINEQT_QPA_PLATFORM=offscreen)
      list(APPEND ARG_WRAPPER bash ${PROJECT_SOURCE_DIR}/tests/qtest_under_wine.sh)
    endif()
  endif()
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    list(APPEND ARG_WRAPPER ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  add_test(NAME ${name} COMMAND ${ARG_WRAPPER} $<TARGET_FILE:${name}>)
  if(env)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  endif()
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
