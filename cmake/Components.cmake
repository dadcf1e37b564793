# Helpers shared by every CMakeLists of the project.

# Adds a directory when it holds a CMakeLists.txt, so that components can land one at a time.
function(add_subdirectory_if_present dir)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
        add_subdirectory(${dir})
    endif()
endfunction()

# Turns the project's warnings on for one of our own targets.
function(project_warnings target)
    target_compile_options(${target} PRIVATE ${PROJECT_WARNINGS})
endfunction()
