#include "app/DesktopFileName.h"

#include <QGuiApplication>

#include <cstdlib>

void NameWindowsAfterDesktopFile(const std::string& program) {
    const std::string id = std::string(DESKTOP_ID_PREFIX) + "." + program;
    // Qt's X11 plugin takes the instance name of WM_CLASS from RESOURCE_NAME.
    setenv("RESOURCE_NAME", id.c_str(), 0);
    QGuiApplication::setDesktopFileName(QString::fromStdString(id));
}
