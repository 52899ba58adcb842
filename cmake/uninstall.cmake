# Undoing `cmake --install`: `cmake --build DIR --target uninstall`, or
# `cmake -P DIR/uninstall.cmake` (with sudo where the install needed it),
# removes the files that DIR/install_manifest.txt lists and then each
# directory that the install created, once it is empty.  A directory that
# was there before, such as /usr/local/share/man/man1, stays: the install
# notes which directories it creates (record_created_directories.cmake),
# in DIR/install_created_directories.txt.  Include this module before any
# install() call, after install_layout.cmake.
set(created_list ${CMAKE_BINARY_DIR}/install_created_directories.txt)
configure_file(${CMAKE_CURRENT_LIST_DIR}/record_created_directories.cmake.in
    ${CMAKE_BINARY_DIR}/record_created_directories.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/record_created_directories.cmake)

configure_file(${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake.in ${CMAKE_BINARY_DIR}/uninstall.cmake
    @ONLY)
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} -P ${CMAKE_BINARY_DIR}/uninstall.cmake
    COMMENT "Removing the installed files and the directories that the install created"
    VERBATIM)
