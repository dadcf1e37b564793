# Mavrix's theme icons, exported from its application icon 128 when building, so they follow
# the icon whenever it changes: its own 16, 32 and 48 pixel images, and the 48 pixel one
# enlarged two and four times for the larger sizes.
set(MAVRIX_ICON ${PROJECT_SOURCE_DIR}/mavrix/res/Mavrix.ico)
set(MAVRIX_ICON_SIZES 16 32 48 96 192)
if(NOT EXISTS ${MAVRIX_ICON})
    message(WARNING "${MAVRIX_ICON} is missing: Mavrix installs without its theme icons")
    return()
endif()

# A cross build has it already, made for the build machine.
if(NOT TARGET icon-export)
    include(IconExportTool.cmake)
endif()

set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(mavrix_pngs)
foreach(size IN LISTS MAVRIX_ICON_SIZES)
    list(APPEND mavrix_pngs ${icon_dir}/mavrix-${size}.png)
endforeach()
add_custom_command(OUTPUT ${mavrix_pngs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:icon-export> ${MAVRIX_ICON} ${icon_dir} mavrix ${MAVRIX_ICON_SIZES}
    DEPENDS icon-export ${MAVRIX_ICON}
    COMMENT "Exporting Mavrix's theme icons from its icon 128")
add_custom_target(mavrix_theme_icons ALL DEPENDS ${mavrix_pngs})

install_app_icon(mavrix PNGS ${mavrix_pngs})
