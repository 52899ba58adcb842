# The hardening Debian's dpkg-buildflags gives a release build, for a
# Release build on Linux with HARDENING: fortified libc calls, stack
# protection, and relocations made read-only at start-up.  Each flag is used only where the
# compiler and the target take it (-fcf-protection is x86 only).
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(release_only "$<CONFIG:Release>")
    target_compile_definitions(project_options INTERFACE $<${release_only}:_FORTIFY_SOURCE=2>)
    foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "CXX_ACCEPTS${flag}" accepted)
        check_cxx_compiler_flag(${flag} ${accepted})
        if(${accepted})
            target_compile_options(project_options INTERFACE $<${release_only}:${flag}>)
        endif()
    endforeach()
    check_linker_flag(CXX "LINKER:-z,relro,-z,now" LINKER_ACCEPTS_RELRO_NOW)
    if(LINKER_ACCEPTS_RELRO_NOW)
        target_link_options(project_options INTERFACE $<${release_only}:LINKER:-z,relro,-z,now>)
    endif()
endif()
