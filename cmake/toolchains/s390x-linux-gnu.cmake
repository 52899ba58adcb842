# Big-endian IBM Z Linux, with Debian's g++-s390x-linux-gnu; run under
# qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CROSS_TRIPLE s390x-linux-gnu)
set(CROSS_QEMU qemu-s390x)
set(DEBIAN_ARCHITECTURE s390x)
include(${CMAKE_CURRENT_LIST_DIR}/debian-linux-cross.cmake)
