# Where the installed files go, and in what form, decided once for each
# kind of package:
#   zip      Windows: the .exe files, the manual pages as plain text and the
#            licence side by side in one folder;
#   tarball  statically linked programs for any Linux (or another system):
#            bin/, share/man/man1/ and the licence;
#   deb      Debian: /usr/bin, the compressed manual pages, and the
#            copyright file and changelog in the package's doc directory;
#   rpm      Fedora and openSUSE: /usr/bin, the compressed manual pages, and
#            the licence in /usr/share/licenses/NAME/;
#   site     the web page (a WebAssembly build with BUILD_WEB_SITE): the
#            single file at the top, and the site's folder as it is.
# The kind follows from the target, but for rpm, which a Linux build asks
# for with PACKAGE_KIND=rpm (the presets rpm and rpm-aarch64).
include(GNUInstallDirs)
set(PACKAGE_KIND "" CACHE STRING
    "The package to lay the install out for: rpm, or empty for the target's own")
if(PACKAGE_KIND STREQUAL "rpm")
    if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR STATIC_PROGRAMS)
        message(FATAL_ERROR "PACKAGE_KIND=rpm is for a dynamically linked Linux build")
    endif()
elseif(NOT PACKAGE_KIND STREQUAL "")
    message(FATAL_ERROR "PACKAGE_KIND is rpm or empty, not ${PACKAGE_KIND}")
elseif(BUILD_WEB_SITE)
    set(PACKAGE_KIND site)
elseif(WIN32)
    set(PACKAGE_KIND zip)
elseif(STATIC_PROGRAMS OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(PACKAGE_KIND tarball)
else()
    set(PACKAGE_KIND deb)
endif()

# The licence goes to the package's top in a zip or a tarball; a .deb
# carries it in the copyright file, beside the changelog in its doc
# directory.  INSTALL_DESTINATIONS: every destination, the top included.
if(PACKAGE_KIND STREQUAL "zip")
    set(PROGRAM_DESTINATION .)
    set(MANUAL_DESTINATION .)
    set(MANUAL_FORMAT text)
else()
    set(PROGRAM_DESTINATION ${CMAKE_INSTALL_BINDIR})
    set(MANUAL_DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    set(MANUAL_FORMAT gzip)
endif()
set(DOC_DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(PACKAGE_KIND STREQUAL "rpm")
    set(LICENCE_DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/${CMAKE_PROJECT_NAME})
elseif(PACKAGE_KIND STREQUAL "deb")
    set(LICENCE_DESTINATION ${DOC_DESTINATION})
else()
    set(LICENCE_DESTINATION .)
endif()
set(INSTALL_DESTINATIONS
    . ${PROGRAM_DESTINATION} ${MANUAL_DESTINATION} ${LICENCE_DESTINATION} ${DOC_DESTINATION})
