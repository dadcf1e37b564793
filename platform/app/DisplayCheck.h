#pragma once
// Which display Qt starts on. Qt aborts the program when none of the platforms it tries can
// start; so each one is asked first, in Qt's own order (the X display, the Wayland socket, the
// plugin being installed), and Qt is pointed at the first that answers. When none does, the
// program can say so in one line and end with a failing status instead.

#include <optional>
#include <string>
#include <vector>

// Why one display cannot be used: an English format with one "%s", and what fills it.
struct DisplayProblem {
    const char* format; // "cannot connect to the X display %s"
    std::string value;  // ":87"
    friend bool operator==(const DisplayProblem&, const DisplayProblem&) = default;
};

// Sets QT_QPA_PLATFORM to the first entry of Qt's order that can start. When none can, a run
// that needs no display gets the offscreen platform; otherwise the result names every display
// tried and why it failed.
std::optional<std::vector<DisplayProblem>> ChooseDisplay(bool needsDisplay);

// The problems in one line, in the user's language where a translation is installed:
// "cannot connect to the X display :87; cannot connect to the Wayland display wayland-0".
std::string DisplayProblemsText(const std::vector<DisplayProblem>& problems);
