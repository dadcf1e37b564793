#include "app/DisplayCheck.h"

#include "app/PlatformOrder.h"
#include "object/TextArguments.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <wayland-client-core.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

// Xlib's macros (None, Bool, Status, ...) clash with Qt's names: it comes last.
#include <X11/Xlib.h>

namespace {

std::optional<DisplayProblem> Problem(const char* format, const std::string& value) {
    return DisplayProblem{format, value};
}

bool XDisplayAnswers(const std::optional<std::string>& name) {
    ::Display* display = XOpenDisplay(name ? name->c_str() : nullptr);
    if (!display)
        return false;
    XCloseDisplay(display);
    return true;
}

// The socket libwayland connects to: WAYLAND_DISPLAY, a name in XDG_RUNTIME_DIR or an absolute
// path, or wayland-0 when it is not set.
std::string WaylandDisplayName() {
    const std::optional<std::string> name = ProcessVariable("WAYLAND_DISPLAY");
    if (!name)
        return "wayland-0";
    return name->empty() ? QT_TRANSLATE_NOOP("DisplayCheck", "(WAYLAND_DISPLAY is empty)") : *name;
}

bool WaylandDisplayAnswers() {
    // A socket handed over by the compositor can be used once only: it is Qt's.
    if (ProcessVariable("WAYLAND_SOCKET"))
        return true;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    wl_display_disconnect(display);
    return true;
}

std::vector<QString> PlatformPluginFolders() {
    std::vector<QString> folders;
    if (const std::optional<std::string> path = ProcessVariable("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders.push_back(QString::fromStdString(*path));
    for (const QString& path : QCoreApplication::libraryPaths())
        folders.push_back(path + QStringLiteral("/platforms"));
    return folders;
}

// Whether a platform plugin answers to name, read from the plugins' metadata without loading
// them, as Qt's plugin factory finds them.
bool HasPlatformPlugin(const std::string& name) {
    const QString key = QString::fromStdString(name);
    for (const QString& folder : PlatformPluginFolders()) {
        for (const QString& file : QDir(folder).entryList(QDir::Files)) {
            const QJsonObject data =
                QPluginLoader(folder + u'/' + file).metaData().value("MetaData").toObject();
            for (const QJsonValue& pluginKey : data.value("Keys").toArray()) {
                if (pluginKey.toString().compare(key, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    return false;
}

// Why Qt could not start on entry, or none when it can.
std::optional<DisplayProblem> WhyNotUsable(const std::string& entry) {
    const std::string name = PluginName(entry);
    if (name == "xcb") {
        const std::optional<std::string> display = ProcessVariable("DISPLAY");
        if (XDisplayAnswers(display))
            return std::nullopt;
        return Problem(QT_TRANSLATE_NOOP("DisplayCheck", "cannot connect to the X display %1"),
                       display && !display->empty()
                           ? *display
                           : QT_TRANSLATE_NOOP("DisplayCheck", "(DISPLAY is not set)"));
    }
    if (name.starts_with("wayland")) {
        if (!HasPlatformPlugin(name))
            return Problem(
                QT_TRANSLATE_NOOP("DisplayCheck",
                                  "cannot use the Wayland display %1: Qt's Wayland platform "
                                  "plugin (Debian package qt6-wayland) is not installed"),
                WaylandDisplayName());
        if (WaylandDisplayAnswers())
            return std::nullopt;
        return Problem(
            QT_TRANSLATE_NOOP("DisplayCheck", "cannot connect to the Wayland display %1"),
            WaylandDisplayName());
    }
    // Qt's own library carries these.
    if (name == "offscreen" || name == "minimal" || HasPlatformPlugin(name))
        return std::nullopt;
    return Problem(QT_TRANSLATE_NOOP("DisplayCheck", "Qt has no platform plugin \"%1\""), name);
}

} // namespace

std::optional<std::vector<DisplayProblem>> ChooseDisplay(bool needsDisplay) {
    std::vector<DisplayProblem> failures;
    for (const std::string& entry : QtPlatformOrder(ProcessVariable)) {
        const std::optional<DisplayProblem> failure = WhyNotUsable(entry);
        if (!failure) {
            setenv("QT_QPA_PLATFORM", entry.c_str(), 1);
            return std::nullopt;
        }
        if (std::ranges::find(failures, *failure) == failures.end())
            failures.push_back(*failure);
    }
    if (!needsDisplay) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return std::nullopt;
    }
    if (failures.empty())
        failures.push_back(
            {QT_TRANSLATE_NOOP("DisplayCheck", "QT_QPA_PLATFORM names no platform"), ""});
    return failures;
}

std::string DisplayProblemsText(const std::vector<DisplayProblem>& problems) {
    std::string text;
    for (const DisplayProblem& problem : problems) {
        // A display's name stays as it is; what stands in for a missing one is translated.
        const std::string format =
            QCoreApplication::translate("DisplayCheck", problem.format).toStdString();
        const std::string value =
            QCoreApplication::translate("DisplayCheck", problem.value.c_str()).toStdString();
        text += (text.empty() ? "" : "; ") + WithArguments(format, {value});
    }
    return text;
}
