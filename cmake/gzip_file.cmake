# gzip_file(SOURCE OUTPUT): builds OUTPUT, SOURCE compressed with gzip -9n
# (the most compression, and no name or time stamp in it, so the same file
# every time), as Debian wants manual pages and changelogs.  OUTPUT is
# SOURCE's name with .gz in the current binary directory.
find_program(GZIP_COMMAND gzip REQUIRED)

function(gzip_file source output)
    get_filename_component(name ${source} NAME)
    set(${output} ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz PARENT_SCOPE)
    add_custom_command(OUTPUT ${name}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${name}
        COMMAND ${GZIP_COMMAND} -9nf ${name}
        DEPENDS ${source}
        VERBATIM)
endfunction()
