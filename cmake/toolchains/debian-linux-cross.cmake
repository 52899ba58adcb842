# The part every Linux cross toolchain here shares: Debian's cross g++ for
# CROSS_TRIPLE, its target libraries under /usr/CROSS_TRIPLE, and qemu-user
# to run what it builds.  Include it from a toolchain file that has set
# CMAKE_SYSTEM_PROCESSOR, CROSS_TRIPLE, CROSS_QEMU and DEBIAN_ARCHITECTURE
# (the target as dpkg names it, for the .deb).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${CROSS_TRIPLE})
include(${CMAKE_CURRENT_LIST_DIR}/find_in_target_root.cmake)

# How this machine runs the target's programs: the machines have no
# binfmt_misc, so the emulator is always named.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU} -L /usr/${CROSS_TRIPLE})
