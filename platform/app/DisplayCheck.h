#pragma once
// Whether the display that Qt's platform plugin is about to open can be reached. Qt's X11
// plugin aborts the program when it cannot connect; asked first, the program can say so in one
// line and end with a failing status instead.

#include <optional>
#include <string>

// The name of the X display when Qt is to start on X11 and that display cannot be opened
// (":87", or "(DISPLAY is not set)"); none when it can, or when Qt starts on another platform
// or has a further platform to fall back on.
std::optional<std::string> UnreachableDisplay();
