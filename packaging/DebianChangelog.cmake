# cmake -DCHANGELOG=CHANGELOG.md -DOUTPUT=changelog.gz -DPACKAGE=NAME -DVERSION=V
#       -DMAINTAINER="Name <address>" -P DebianChangelog.cmake
# Writes the Debian changelog of the package, compressed with gzip -9n, from the project's
# CHANGELOG.md: each "## VERSION (YYYY-MM-DD)" heading starts an entry, a list item "- " becomes
# "  * " and its indented lines follow it. The newest version must be the one being packaged.

# The RFC 5322 date Debian's changelog trailers carry, for midnight UTC of YYYY-MM-DD.
function(debian_date iso out)
    string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _ "${iso}")
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(week_days Sun Mon Tue Wed Thu Fri Sat)
    # Sakamoto's rule: the weekday from a month offset table, with January and February
    # counted in the year before.
    set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET month_offsets ${index} offset)
    list(GET month_names ${index} month_name)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${year} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    list(GET week_days ${weekday} weekday_name)
    if(day LESS 10)
        set(day "0${day}")
    endif()
    set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

function(entry_trailer date out)
    debian_date("${date}" rfc_date)
    set(${out} "\n -- ${MAINTAINER}  ${rfc_date}\n" PARENT_SCOPE)
endfunction()

file(STRINGS "${CHANGELOG}" lines)
set(text "")
set(trailer "")
set(newest "")
foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) \\(([0-9-]+)\\)$")
        if(NOT newest)
            set(newest ${CMAKE_MATCH_1})
        endif()
        set(version ${CMAKE_MATCH_1})
        string(APPEND text "${trailer}")
        if(trailer)
            string(APPEND text "\n")
        endif()
        entry_trailer("${CMAKE_MATCH_2}" trailer)
        string(APPEND text "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
    elseif(NOT trailer)
        continue() # the introduction before the first version
    elseif(line MATCHES "^- (.*)$")
        string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  (.*)$")
        string(APPEND text "    ${CMAKE_MATCH_1}\n")
    elseif(NOT line STREQUAL "")
        string(APPEND text "  ${line}\n")
    endif()
endforeach()
string(APPEND text "${trailer}")

if(NOT newest STREQUAL VERSION)
    message(FATAL_ERROR "${CHANGELOG} starts with version '${newest}', not with ${VERSION}, "
                        "the version being built: add what ${VERSION} brings to it")
endif()

get_filename_component(folder "${OUTPUT}" DIRECTORY)
set(plain "${folder}/changelog.Debian")
file(WRITE "${plain}" "${text}")
execute_process(COMMAND gzip -9n -c "${plain}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "gzip could not compress ${plain}")
endif()
