#include "app/ConfigHome.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace {

// The variable's value when it names an absolute path; empty otherwise.
QString AbsolutePathVariable(const char* name) {
    const char* value = std::getenv(name);
    const QString path = value ? QFile::decodeName(value) : QString();
    return QDir::isAbsolutePath(path) ? path : QString();
}

QString HomeFolder() {
    const QString home = AbsolutePathVariable("HOME");
    if (!home.isEmpty())
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    const QString recorded = entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
    return QDir::isAbsolutePath(recorded) ? recorded : QString();
}

} // namespace

QString UserConfigHome() {
    const QString configHome = AbsolutePathVariable("XDG_CONFIG_HOME");
    if (!configHome.isEmpty())
        return configHome;
    const QString home = HomeFolder();
    return home.isEmpty() ? QString() : home + "/.config";
}
