# ctest reads this file where it finds no build: in the source folder, or
# with a test preset whose build folder does not exist yet.  The tests are
# those of a build; the README's "Building and testing" says which.
message(FATAL_ERROR "nothing is built here to test: run `cmake --workflow --preset test` first "
    "(and for a cross test preset, `cmake --workflow --preset PRESET` as well)")
