#pragma once
// Ties the program's windows to its desktop file, whose name docks and task switchers use to
// find the program's icon and name: on Wayland through the window's app_id, on X11 through the
// instance part of WM_CLASS.

#include <string>

// Names the windows after the desktop file DESKTOP_ID_PREFIX.program ("mavrix" gives
// "example.c_seed_8128b35c.mavrix"). Called before the Qt application is made; a RESOURCE_NAME
// that the user set is kept.
void NameWindowsAfterDesktopFile(const std::string& program);
