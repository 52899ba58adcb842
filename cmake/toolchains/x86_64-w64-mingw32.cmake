# 64-bit Windows, with Debian's mingw-w64 (the POSIX-threads g++); the
# programs run here under wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/find_in_target_root.cmake)

# Debian's wine64 package installs its loader and its server here, not on
# PATH.  The build writes scripts that run them (emulator_scripts.cmake).
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
set(CROSSCOMPILING_SERVER /usr/lib/wine/wineserver64)
