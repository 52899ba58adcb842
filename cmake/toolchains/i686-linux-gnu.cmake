# 32-bit x86 Linux, with Debian's g++-i686-linux-gnu; run under qemu-i386.
# The project's CMakeLists.txt selects SSE2 arithmetic for this target.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CROSS_TRIPLE i686-linux-gnu)
set(CROSS_QEMU qemu-i386)
set(DEBIAN_ARCHITECTURE i386)
include(${CMAKE_CURRENT_LIST_DIR}/debian-linux-cross.cmake)
