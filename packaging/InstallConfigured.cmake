# install_configured(TEMPLATE DESTINATION [GZIP]): installs TEMPLATE, less its .in, into
# DESTINATION with @VERSION@ and @EXAMPLES_DIR@ filled in; with GZIP compressed by gzip -9n (no
# name or time stamp, so the same text gives the same file), as Debian wants manual pages. The
# examples' folder is worked out when installing, so it names the prefix really used: that of
# `cmake --install --prefix`, or the package's. Each install target gets its own copy, so
# installs side by side do not mix.
find_program(GZIP gzip REQUIRED)

function(install_configured template destination)
    cmake_parse_arguments(ARG "GZIP" "" "" ${ARGN})
    cmake_path(GET template STEM LAST_ONLY name)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${template})
    set(compress "")
    if(ARG_GZIP)
        set(compress "
        execute_process(COMMAND \"${GZIP}\" -9n -c \"\${configured}\"
                        OUTPUT_FILE \"\${configured}.gz\" COMMAND_ERROR_IS_FATAL ANY)
        set(configured \"\${configured}.gz\")")
    endif()
    install(CODE "
        set(examples \"${TESSARA_EXAMPLES_DIR}\")
        cmake_path(ABSOLUTE_PATH examples BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\"
                   NORMALIZE)
        string(MD5 target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
        set(configured \"${CMAKE_CURRENT_BINARY_DIR}/configured/\${target}/${name}\")
        file(READ \"${source}\" text)
        string(REPLACE \"@VERSION@\" \"${PROJECT_VERSION}\" text \"\${text}\")
        string(REPLACE \"@EXAMPLES_DIR@\" \"\${examples}\" text \"\${text}\")
        file(WRITE \"\${configured}\" \"\${text}\")${compress}
        file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${destination}\" TYPE FILE
             FILES \"\${configured}\")
    ")
endfunction()
