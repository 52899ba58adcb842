# Undoing `cmake --install`, as packagers and users do: each install notes
# what it wrote, where (DESTDIR included), with each file's SHA-256, and
# which directories it created, in a manifest of its own in the build's
# installs/ folder.  `cmake --build DIR --target uninstall`, or
# `cmake -P DIR/uninstall.cmake` (with sudo where the install needed it),
# undoes the last install, or, with DESTDIR set or -DPREFIX=P given, the
# last one into that place; and does it again for the one before.  It
# removes each file that the install wrote and that is as the install
# left it, never a file that it did not write or that has changed since,
# and then each directory that the install created, once it is empty.
# Include this module before any install() call, after
# install_layout.cmake, and call finish_install_record() after the last.
set(INSTALL_RECORDS ${CMAKE_BINARY_DIR}/installs)
configure_file(${CMAKE_CURRENT_LIST_DIR}/record_created_directories.cmake.in
    ${CMAKE_BINARY_DIR}/record_created_directories.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/record_created_directories.cmake)

configure_file(${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake
    @ONLY)
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/uninstall.cmake
    COMMENT "Removing what the last install wrote, and the directories that it created"
    VERBATIM)

# The install's last step: its manifest.
function(finish_install_record)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/record_install.cmake.in
        ${CMAKE_BINARY_DIR}/record_install.cmake @ONLY)
    install(SCRIPT ${CMAKE_BINARY_DIR}/record_install.cmake)
endfunction()
