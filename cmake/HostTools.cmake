# The tools that run while building: icon-export (Mavrix's theme icons) and tessara-cellmap
# (Tessara's cell map picture). A cross build cannot run what it compiles for the target, so it
# builds them for the build machine in a build of their own (cmake/host-tools), from the same
# sources and rules, and imports them under their own names for the commands that run them.
# The build machine's compiler and flags are CXX_FOR_BUILD, CXXFLAGS_FOR_BUILD and
# LDFLAGS_FOR_BUILD when set, its Qt the one under QT_HOST_PATH, else in the usual places.
if(NOT CMAKE_CROSSCOMPILING)
    return()
endif()
include(ExternalProject)

set(host_compiler c++)
if(DEFINED ENV{CXX_FOR_BUILD})
    set(host_compiler $ENV{CXX_FOR_BUILD})
endif()
set(host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
set(host_tools icon-export tessara-cellmap)
list(TRANSFORM host_tools PREPEND ${host_tools_dir}/bin/ OUTPUT_VARIABLE host_tool_files)

ExternalProject_Add(host_tools
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/cmake/host-tools
    BINARY_DIR ${host_tools_dir}
    CMAKE_CACHE_ARGS
        -DCMAKE_CXX_COMPILER:STRING=${host_compiler}
        -DCMAKE_BUILD_TYPE:STRING=${CMAKE_BUILD_TYPE}
        -DCMAKE_CXX_FLAGS:STRING=$ENV{CXXFLAGS_FOR_BUILD}
        -DCMAKE_EXE_LINKER_FLAGS:STRING=$ENV{LDFLAGS_FOR_BUILD}
        -DCMAKE_PREFIX_PATH:STRING=${QT_HOST_PATH}
        -DCMAKE_RUNTIME_OUTPUT_DIRECTORY:PATH=${host_tools_dir}/bin
        -DPROJECT_WARNINGS:STRING=${PROJECT_WARNINGS}
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${host_tool_files}
    # Its own build decides what is out of date, so that a changed tool is built again.
    BUILD_ALWAYS ON)

foreach(tool IN LISTS host_tools)
    add_executable(${tool} IMPORTED GLOBAL)
    set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${host_tools_dir}/bin/${tool})
    add_dependencies(${tool} host_tools)
endforeach()
