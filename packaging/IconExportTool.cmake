# icon-export, which exports Mavrix's theme icons while building; a cross build makes it for the
# build machine (cmake/HostTools.cmake) from this same rule.
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(icon-export ${CMAKE_CURRENT_LIST_DIR}/IconExport.cpp
                           ${CMAKE_CURRENT_LIST_DIR}/IcoFile.cpp)
target_link_libraries(icon-export PRIVATE Qt6::Gui)
project_warnings(icon-export)
