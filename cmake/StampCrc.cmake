# veltrano_stamp_crc(<executable>): after every link, appends the CRC-32 trailer that the program
# checks at start (the reporter's CheckFileCrc).
function(veltrano_stamp_crc target)
  add_dependencies(${target} veltrano-stamp-crc)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND veltrano-stamp-crc $<TARGET_FILE:${target}>
    COMMENT "Stamping the CRC of ${target}"
    VERBATIM)
endfunction()

# veltrano_install_stamped(<executable>): installs the program in the binaries folder and stamps
# the installed file again, after the strip of `cmake --install --strip` or of CPack: a strip drops
# the trailer and changes the bytes, and an unstamped program refuses to start.
function(veltrano_install_stamped target)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(name $<TARGET_FILE_NAME:${target}>)
  install(CODE "
    set(bindir \"${CMAKE_INSTALL_BINDIR}\")
    if(NOT IS_ABSOLUTE \"\${bindir}\")
      set(bindir \"\${CMAKE_INSTALL_PREFIX}/\${bindir}\")
    endif()
    set(program \"\$ENV{DESTDIR}\${bindir}/${name}\")
    message(STATUS \"Stamping the CRC of: \${program}\")
    execute_process(COMMAND \"$<TARGET_FILE:veltrano-stamp-crc>\" \"\${program}\"
                    RESULT_VARIABLE stamped)
    if(NOT stamped EQUAL 0)
      message(FATAL_ERROR \"Could not stamp \${program}\")
    endif()
  ")
endfunction()
