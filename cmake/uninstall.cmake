# Undoing `cmake --install`: `cmake --build DIR --target uninstall`, or
# `cmake -P DIR/uninstall.cmake` (with sudo where the install needed it),
# removes the files that DIR/install_manifest.txt lists and then each
# directory that the install created, once it is empty.  A directory that
# was there before, such as /usr/local/share/man/man1, stays: the install
# notes, before it puts anything in place, which of its destination
# directories and their parents up to the prefix are missing, in
# DIR/install_created_directories.txt.  Include this module before any
# install() call, after install_layout.cmake.
set(created_list ${CMAKE_BINARY_DIR}/install_created_directories.txt)
install(CODE "
    set(created)
    if(EXISTS \"${created_list}\")
        file(STRINGS \"${created_list}\" created)
    endif()
    get_filename_component(top \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
    foreach(destination IN ITEMS ${INSTALL_DESTINATIONS})
        get_filename_component(directory \"\${top}/\${destination}\" ABSOLUTE)
        while(NOT EXISTS \"\${directory}\")
            list(APPEND created \"\${directory}\")
            if(directory STREQUAL top)
                break()
            endif()
            cmake_path(GET directory PARENT_PATH directory)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES created)
    list(JOIN created \"\\n\" lines)
    file(WRITE \"${created_list}\" \"\${lines}\\n\")
")

configure_file(${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake
    @ONLY)
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/uninstall.cmake
    COMMENT "Removing the installed files and the directories that the install created"
    VERBATIM)
