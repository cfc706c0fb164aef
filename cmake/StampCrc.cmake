# veltrano_stamp_crc(<executable>): after every link, appends the CRC-32 trailer that the program
# checks at start (the reporter's CheckFileCrc).
function(veltrano_stamp_crc target)
  add_dependencies(${target} veltrano-stamp-crc)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND veltrano-stamp-crc $<TARGET_FILE:${target}>
    COMMENT "Stamping the CRC of ${target}"
    VERBATIM)
endfunction()
