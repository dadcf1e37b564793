#include "app/DisplayCheck.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <string_view>

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Qt reads QT_QPA_PLATFORM as platforms to try in order, separated by ';', each with options
// after ':'.
std::string_view FirstChoice(std::string_view platforms) {
    platforms = platforms.substr(0, platforms.find(';'));
    return platforms.substr(0, platforms.find(':'));
}

// The platform Qt will start, without options: the first choice of QT_QPA_PLATFORM, else what
// it picks for the session (wayland in a Wayland session, xcb otherwise). Qt is never given the
// program's arguments, so no -platform argument can change it.
std::string QtPlatformName() {
    const std::string chosen = Variable("QT_QPA_PLATFORM");
    if (!chosen.empty())
        return std::string(FirstChoice(chosen));
    return Variable("XDG_SESSION_TYPE") == "wayland" ? "wayland" : "xcb";
}

} // namespace

std::optional<std::string> UnreachableDisplay() {
    const std::string chosen = Variable("QT_QPA_PLATFORM");
    if (QtPlatformName() != "xcb" || chosen.find(';') != std::string::npos)
        return std::nullopt;
    const std::string name = Variable("DISPLAY");
    Display* display = XOpenDisplay(name.empty() ? nullptr : name.c_str());
    if (display) {
        XCloseDisplay(display);
        return std::nullopt;
    }
    return name.empty() ? "(DISPLAY is not set)" : name;
}
