#pragma once
// Which display Qt starts on. Qt aborts the program when none of the platforms it tries can
// start; so each one is asked first, in Qt's own order (the X display, the Wayland socket, the
// plugin being installed), and Qt is pointed at the first that answers. When none does, the
// program can say so in one line and end with a failing status instead.

#include <optional>
#include <string>

// Sets QT_QPA_PLATFORM to the first entry of Qt's order that can start. When none can, a run
// that needs no display gets the offscreen platform; otherwise the result is one line naming
// every display tried and why it failed ("cannot connect to the X display :87").
std::optional<std::string> ChooseDisplay(bool needsDisplay);
