# SPDX-License-Identifier: GPL-3.0-or-later
# veltrano_stamp_crc(<executable>): after every link, appends the CRC-32 trailer that the program
# checks at start (the reporter's CheckFileCrc).
# A Windows program file is stripped first, as it ships: stripping it after the stamp would make
# it damaged. Its symbols stay beside it in <file>.debug, for reading the module offsets of the
# call stacks in bug reports.
#
# A cross-built stamp tool runs under the emulator; Wine runs it in a prefix of its own that lives
# only as long as the stamp (cmake/wine-own-prefix.sh), so that a build or a package neither uses
# nor changes ~/.wine.
function(veltrano_stamp_runner out_var)
  set(runner "")
  if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "wine[^/]*$")
    set(runner sh ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/wine-own-prefix.sh
               ${CMAKE_CROSSCOMPILING_EMULATOR})
  elseif(CMAKE_CROSSCOMPILING_EMULATOR)
    set(runner ${CMAKE_CROSSCOMPILING_EMULATOR})
  endif()
  set(${out_var} ${runner} PARENT_SCOPE)
endfunction()

function(veltrano_stamp_crc target)
  add_dependencies(${target} veltrano-stamp-crc)
  veltrano_stamp_runner(runner)
  set(strip "")
  if(WIN32 AND CMAKE_STRIP AND CMAKE_OBJCOPY)
    set(strip
      COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> $<TARGET_FILE:${target}>.debug
      COMMAND ${CMAKE_STRIP} --strip-all $<TARGET_FILE:${target}>)
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    ${strip}
    COMMAND ${runner} $<TARGET_FILE:veltrano-stamp-crc> $<TARGET_FILE:${target}>
    COMMENT "Stamping the CRC of ${target}"
    VERBATIM)
endfunction()

# veltrano_install_stamped(<executable>): installs the program in the binaries folder and stamps
# the installed file again, after the strip of `cmake --install --strip` or of CPack: a strip drops
# the trailer and changes the bytes, and an unstamped program refuses to start.
function(veltrano_install_stamped target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  veltrano_stamp_runner(runner)
  set(name $<TARGET_FILE_NAME:${target}>)
  install(CODE "
    set(bindir \"${CMAKE_INSTALL_BINDIR}\")
    if(NOT IS_ABSOLUTE \"\${bindir}\")
      set(bindir \"\${CMAKE_INSTALL_PREFIX}/\${bindir}\")
    endif()
    set(program \"\$ENV{DESTDIR}\${bindir}/${name}\")
    message(STATUS \"Stamping the CRC of: \${program}\")
    execute_process(COMMAND ${runner} \"$<TARGET_FILE:veltrano-stamp-crc>\"
                            \"\${program}\"
                    RESULT_VARIABLE stamped)
    if(NOT stamped EQUAL 0)
      message(FATAL_ERROR \"Could not stamp \${program}\")
    endif()
  ")
endfunction()
