# Renders a manual page as a plain-text file for Windows: UTF-8, with CR LF
# line ends.
#
# usage: cmake -DGROFF=groff -DPAGE=page.1 -DOUTPUT=page.txt -P render_manual_page.cmake
execute_process(
    COMMAND ${GROFF} -man -Tutf8 -P-cbou ${PAGE}
    OUTPUT_VARIABLE text
    ERROR_VARIABLE complaints
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT complaints STREQUAL "")
    message(FATAL_ERROR "groff could not render ${PAGE}: ${status} ${complaints}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
