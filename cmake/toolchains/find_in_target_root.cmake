# What every cross toolchain here shares: the target's libraries, headers
# and packages are found under CMAKE_FIND_ROOT_PATH (or the sysroot) alone,
# and the programs that the build runs on this machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
