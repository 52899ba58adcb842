# For a cross build: build/PRESET/launcher runs one of its programs here,
# `launcher PROGRAM ARGS...`, under CMAKE_CROSSCOMPILING_EMULATOR, the one
# place where the toolchain file names the emulator.  A toolchain that needs
# a server beside its emulator (wine's) names it in CROSSCOMPILING_SERVER,
# and build/PRESET/server runs it.
function(write_exec_script name command)
    list(JOIN command " " words)
    file(WRITE ${CMAKE_BINARY_DIR}/${name} "#!/bin/sh\nexec ${words} \"$@\"\n")
    file(CHMOD ${CMAKE_BINARY_DIR}/${name} PERMISSIONS
        OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

if(CMAKE_CROSSCOMPILING_EMULATOR)
    write_exec_script(launcher "${CMAKE_CROSSCOMPILING_EMULATOR}")
endif()
if(CROSSCOMPILING_SERVER)
    write_exec_script(server "${CROSSCOMPILING_SERVER}")
endif()
