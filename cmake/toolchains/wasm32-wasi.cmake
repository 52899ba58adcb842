# WebAssembly for WASI (wasm32-wasi), with Debian's clang, lld, wasi-libc,
# libc++-dev-wasm32 and libclang-rt-dev-wasm32, whose sysroot is /usr.
# The programs are NAME.wasm (Platform/WASI.cmake); they run here under
# Node.js, through the project's own WASI launcher (web/wasi/run-wasm.mjs),
# whose reads block as a console program's do.
set(CMAKE_SYSTEM_NAME WASI)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/..)  # Platform/WASI.cmake
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
# WASI has no exceptions; libc++ for it is built without them.
set(CMAKE_CXX_FLAGS_INIT -fno-exceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

include(${CMAKE_CURRENT_LIST_DIR}/find_in_target_root.cmake)

# The launcher runs from the build's web folder, beside the npm packages
# that it imports (web/CMakeLists.txt).
set(CMAKE_CROSSCOMPILING_EMULATOR node ${CMAKE_BINARY_DIR}/web/wasi/run-wasm.mjs)
