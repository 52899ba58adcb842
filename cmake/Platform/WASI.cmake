# CMake 3.25 knows no WASI platform: what it needs of one.  Programs are
# NAME.wasm, linked statically: WASI has no shared libraries.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
set_property(GLOBAL PROPERTY TARGET_SUPPORTS_SHARED_LIBS FALSE)
