# 64-bit RISC-V Linux, with Debian's g++-riscv64-linux-gnu; run under
# qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(CROSS_TRIPLE riscv64-linux-gnu)
set(CROSS_QEMU qemu-riscv64)
set(DEBIAN_ARCHITECTURE riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-linux-cross.cmake)
