# Refreshes copies of the translation files from the code, as lupdate would refresh the files
# themselves, and checks the copies: a text added to the code without a translation shows there
# as unfinished. Run by ctest with the variables of CheckTranslations.cmake set.
include(${SETTINGS})
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies)
foreach(domain IN LISTS DOMAINS)
    set(domain_copies)
    foreach(language IN LISTS LANGUAGES)
        file(COPY ${TS_DIR}/${domain}_${language}.ts DESTINATION ${WORK_DIR})
        list(APPEND domain_copies ${WORK_DIR}/${domain}_${language}.ts)
    endforeach()
    execute_process(COMMAND ${LUPDATE} ${LUPDATE_OPTIONS} @${LIST_DIR}/${domain}.lst
                            -ts ${domain_copies}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "lupdate failed on ${domain}")
    endif()
    list(APPEND copies ${domain_copies})
endforeach()
execute_process(COMMAND ${CHECK} ${copies} RESULT_VARIABLE status)
if(status EQUAL 77)
    message("SKIPPED")
elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "The translations are incomplete or faulty; see above. Run the build's "
                        "update_translations target and translate what it marks unfinished.")
endif()
