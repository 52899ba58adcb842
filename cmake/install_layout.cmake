# Where the installed files go, and in what form, decided once for each
# kind of package:
#   zip      Windows: the .exe files, the manual pages as plain text and the
#            licence side by side in one folder;
#   tarball  statically linked programs for any Linux (or another system):
#            bin/, share/man/man1/ and the licence;
#   deb      Debian: /usr/bin, the compressed manual pages, and the
#            copyright file and changelog in the package's doc directory.
include(GNUInstallDirs)
if(WIN32)
    set(PACKAGE_KIND zip)
elseif(STATIC_PROGRAMS OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(PACKAGE_KIND tarball)
else()
    set(PACKAGE_KIND deb)
endif()

if(PACKAGE_KIND STREQUAL "zip")
    set(PROGRAM_DESTINATION .)
    set(MANUAL_DESTINATION .)
    set(MANUAL_FORMAT text)
else()
    set(PROGRAM_DESTINATION ${CMAKE_INSTALL_BINDIR})
    set(MANUAL_DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    set(MANUAL_FORMAT gzip)
endif()
