# 32-bit ARM Linux with hardware floating point (Debian's armhf, as
# 32-bit Raspberry Pi OS), with Debian's g++-arm-linux-gnueabihf; run
# under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(CROSS_TRIPLE arm-linux-gnueabihf)
set(CROSS_QEMU qemu-arm)
set(DEBIAN_ARCHITECTURE armhf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-linux-cross.cmake)
