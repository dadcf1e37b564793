# The Debian package of both programs, made by `cpack` in a configured build folder. Qt comes
# from Debian's own packages; the package installs under /usr whatever the build's prefix.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${PACKAGE_MAINTAINER})
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "matrix workbench and channel assignment map\n"
    "Two small desktop programs on Qt 6 Widgets.\n"
    "Mavrix works a fixed example of 3x3 matrix algebra (products, inverses by\n"
    "Gauss elimination), shows it on screen, on paper and in print preview, and\n"
    "solves a typed 3x3 linear system.\n"
    "Tessara reads three cell files, assigns a radio channel to each of 19\n"
    "hexagonal cells and draws the cluster, both relation matrices and every\n"
    "channel; sample cell files come with it.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# dpkg-shlibdeps (from dpkg-dev) names the Debian packages of the libraries the binaries link,
# Qt's among them, with their versions; without it the Qt libraries are named here. Debian's
# libqt6gui6 carries the X11 platform plugin; the Wayland one is recommended below.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6, libstdc++6, libqt6core6, libqt6gui6, libqt6widgets6, libqt6printsupport6")
endif()
# Debian's translations of Qt turn the standard dialogs (Open, Save As, Print) into the user's
# language; Qt's Wayland plugin runs the programs natively in a Wayland session (without it they
# need an X display, Xwayland's included).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, qt6-translations-l10n, qt6-wayland")

# Installing with DESTDIR under the package's own prefix lets the install rules that write the
# prefix into files (Tessara's menu entry and manual page) name /usr, not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
# The binaries go stripped into the package, their debug information into the package
# mavrix-tessara-dbgsym (a .ddeb file beside the .deb), found by each binary's build id.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)

include(CPack)
