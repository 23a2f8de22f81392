# SPDX-License-Identifier: MIT
# Installs a program into the binary folder. When the install strips, as the
# package's does, the compiler's notes go as well: strip alone keeps the
# .comment and .note sections, which Debian's own packages leave out.
#
#   calcolo_install_program(TARGET)
function(calcolo_install_program target)
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    set(installed "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${target}>")
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                \"${installed}\" COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endfunction()
