# ctest reads this file where it finds no build: in the source folder, or
# with a test preset whose build folder does not exist yet.  The tests are
# those of a build, and this says which to build.  ctest makes the preset's
# build folder for its log once this has run: a copy of this file goes
# there first, so that ctest says the same there until the build replaces
# it.  (The cross presets name their build in TEST_PROGRAM_DIR.)
set(build "$ENV{TEST_BUILD_DIR}")
if(build STREQUAL "")
    set(what "ctest in a build's folder, such as build/test after `cmake --workflow --preset test`,")
else()
    if(NOT EXISTS "${build}/CMakeCache.txt")
        # This file, at the top of the source tree, two folders up.
        cmake_path(GET build PARENT_PATH sources)
        cmake_path(GET sources PARENT_PATH sources)
        file(WRITE "${build}/CTestTestfile.cmake" "include([==[${sources}/CTestTestfile.cmake]==])\n")
    endif()
    cmake_path(GET build FILENAME preset)
    set(what "`cmake --workflow --preset ${preset}`")
    if(preset STREQUAL "web")
        string(PREPEND what "`cmake --workflow --preset test` and ")
    elseif(NOT "$ENV{TEST_PROGRAM_DIR}" STREQUAL "")
        set(cross "$ENV{TEST_PROGRAM_DIR}")
        cmake_path(GET cross PARENT_PATH cross)
        cmake_path(GET cross FILENAME cross)
        string(APPEND what " and `cmake --workflow --preset ${cross}`")
    endif()
endif()
message(FATAL_ERROR "nothing is built here to test: run ${what} first")
