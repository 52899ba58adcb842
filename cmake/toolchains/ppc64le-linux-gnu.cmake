# 64-bit little-endian POWER Linux, with Debian's g++-powerpc64le-linux-gnu;
# run under qemu-ppc64le.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(CROSS_TRIPLE powerpc64le-linux-gnu)
set(CROSS_QEMU qemu-ppc64le)
set(DEBIAN_ARCHITECTURE ppc64el)
include(${CMAKE_CURRENT_LIST_DIR}/debian-linux-cross.cmake)
