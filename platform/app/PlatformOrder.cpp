/*
 * Turns environment variables into the ordered platform entries that ChooseDisplay tries, and
 * reduces an entry to the plugin name its checks compare. The order reads variables only through
 * the lookup passed in, so it can be worked out for an environment other than the process's own.
 */
#include "app/PlatformOrder.h"

#include <cstdlib>

std::optional<std::string> ProcessVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type end = text.find(separator, start);
        // Without a further separator, end is npos and the oversized count takes the rest. Empty
        // parts are kept: "a;;b" gives "a", "", "b".
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

std::vector<std::string> QtPlatformOrder(const EnvironmentLookup& variable) {
    const std::string chosen = variable("QT_QPA_PLATFORM").value_or("");
    if (!chosen.empty()) {
        std::vector<std::string> entries;
        for (const std::string& entry : Split(chosen, ';')) {
            if (!entry.empty())
                entries.push_back(entry);
        }
        // A value of only separators, such as ";", gives an empty list, not the default order.
        return entries;
    }
    // Qt's own rule: a Wayland session is tried first, and X11, its built-in default, always
    // follows, whether DISPLAY is set or not.
    const bool wayland = variable("WAYLAND_DISPLAY").has_value() ||
                         variable("XDG_SESSION_TYPE").value_or("") == "wayland";
    if (wayland)
        return {"wayland", "xcb"};
    return {"xcb"};
}

std::string PluginName(const std::string& entry) {
    return entry.substr(0, entry.find(':'));
}
