# The release that the top entry of packaging/changelog describes: its
# version must be the project's, and its date, maintainer and changes go
# into the manual pages and the packages as RELEASE_DATE (2026-12-22),
# RELEASE_RPM_DATE (Tue Dec 22 2026), RELEASE_MAINTAINER ("Name <address>")
# and RELEASE_CHANGES (one item of the entry's list each).
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog changelog)

list(GET changelog 0 heading)
if(NOT heading MATCHES "^${PROJECT_NAME} \\(([^)]+)\\) ")
    message(FATAL_ERROR "packaging/changelog does not start with an entry for ${PROJECT_NAME}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog's top entry is for version ${CMAKE_MATCH_1}, "
        "but the project's version is ${PROJECT_VERSION}")
endif()

# The entry's items ("  * text", continued on lines indented further) and
# its trailer: " -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000".
set(RELEASE_CHANGES "")
foreach(line IN LISTS changelog)
    if(line MATCHES "^  \\* (.+)")
        list(APPEND RELEASE_CHANGES "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    +(.+)" AND RELEASE_CHANGES)
        list(POP_BACK RELEASE_CHANGES item)
        list(APPEND RELEASE_CHANGES "${item} ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ -- (.+)  ([A-Z][a-z][a-z]), ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(RELEASE_MAINTAINER "${CMAKE_MATCH_1}")
        set(day_name ${CMAKE_MATCH_2})
        set(day ${CMAKE_MATCH_3})
        set(month_name ${CMAKE_MATCH_4})
        set(year ${CMAKE_MATCH_5})
        break()
    endif()
endforeach()
if(NOT DEFINED RELEASE_MAINTAINER)
    message(FATAL_ERROR "packaging/changelog's top entry has no trailer line")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${month_name} month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
if(month LESS 10)
    set(month 0${month})
endif()
set(RELEASE_RPM_DATE "${day_name} ${month_name} ${day} ${year}")
if(day LESS 10)
    set(day 0${day})
endif()
set(RELEASE_DATE ${year}-${month}-${day})
