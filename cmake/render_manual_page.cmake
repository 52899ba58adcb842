# Renders a manual page as a plain-text file for Windows: plain ASCII, so
# that Notepad and `type` in a console window show it right whatever the
# code page, with CR LF line ends, and no run of blank lines (groff's top
# margin) longer than one.
#
# usage: cmake -DGROFF=groff -DPAGE=page.1 -DOUTPUT=page.txt -P render_manual_page.cmake
execute_process(
    COMMAND ${GROFF} -man -Tascii -P-cbou ${PAGE}
    OUTPUT_VARIABLE text
    ERROR_VARIABLE complaints
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT complaints STREQUAL "")
    message(FATAL_ERROR "groff could not render ${PAGE}: ${status} ${complaints}")
endif()
string(REGEX REPLACE "\n\n\n+" "\n\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT} "${text}")
