#include "app/QtMessageLines.h"

#include "app/QtTranslations.h"
#include "object/AfxTranslate.h"
#include "object/OutsideText.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

// Recursive: what is done about a platform that failed (loading the program's catalog) may
// itself make Qt say something, which is then written at once.
std::recursive_mutex g_lock;
std::string g_program;
bool g_holding = false;
std::vector<std::string> g_held;

// As Qt would write it, less the line ends some messages carry.
std::string Line(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::string line = qFormatLogMessage(type, context, message).toStdString();
    while (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

// Why the platform did not start: all that Qt said meanwhile, and its fatal message (none when
// it started with no screen), in one line.
[[noreturn]] void PlatformFailed(const std::string& fatal) {
    g_holding = false;
    // The application object is being made or was just made: its catalog is not installed yet.
    const QString catalog = QString::fromStdString(g_program);
    InstallCatalog(catalog, CatalogFolders(catalog));
    std::string reason;
    for (const std::string& line : g_held)
        reason += line + "; ";
    reason += fatal.empty() ? AfxTranslate("Usage", QT_TRANSLATE_NOOP("Usage", "no screen")).str()
                            : fatal;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    AfxWriteErrorLine(g_program + ": " +
                      AfxTranslateArguments(
                          "Usage",
                          QT_TRANSLATE_NOOP("Usage", "the display platform %1 cannot start: %2"),
                          {platform ? platform : "", reason}));
    // Nothing of the program's has run yet that an exit would have to finish.
    ::_exit(EXIT_FAILURE);
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::string line = Line(type, context, message);
    const std::lock_guard guard(g_lock);
    if (g_holding) {
        if (type == QtFatalMsg)
            PlatformFailed(line);
        g_held.push_back(std::move(line));
        return;
    }
    AfxWriteErrorLine(line);
}

} // namespace

void InstallQtMessageLines(std::string program) {
    g_program = std::move(program);
    qInstallMessageHandler(OnMessage);
}

void BeginPlatformStart() {
    const std::lock_guard guard(g_lock);
    g_holding = true;
}

void EndPlatformStart() {
    const std::lock_guard guard(g_lock);
    // A platform can start without a screen (linuxfb with no frame buffer); no window can open.
    if (!QGuiApplication::primaryScreen())
        PlatformFailed({});
    g_holding = false;
    for (const std::string& line : g_held)
        AfxWriteErrorLine(line);
    g_held.clear();
}
