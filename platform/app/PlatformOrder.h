#pragma once
// The order in which Qt tries its platform plugins when a GUI application starts, worked out
// from the same environment Qt reads. Plain C++, so the rules can be checked on their own.

#include <functional>
#include <optional>
#include <string>
#include <vector>

// An environment variable's value, or none when it is not set (set and empty is not unset).
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process's own environment.
std::optional<std::string> ProcessVariable(const char* name);

// The entries Qt tries in turn, options kept ("xcb", "wayland", "offscreen:fontengine=..."):
// QT_QPA_PLATFORM's entries when it is set and not empty; otherwise Wayland first when
// WAYLAND_DISPLAY is set or XDG_SESSION_TYPE is "wayland", then X11.
std::vector<std::string> QtPlatformOrder(const EnvironmentLookup& variable);

// An entry's plugin name, without its options ("offscreen:a=b" gives "offscreen").
std::string PluginName(const std::string& entry);
