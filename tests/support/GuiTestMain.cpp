// main for tests that need a QApplication: headless, with fonts, settings and runtime files of
// its own, so that no test sees the user's desktop or another test's settings, and the layer's
// accessible interfaces installed as the programs' main installs them.

#include "accessible/AccessibleFactory.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    QTemporaryDir home;
    QDir(home.path()).mkpath("config");
    QDir(home.path()).mkpath("runtime");
    QFile::setPermissions(home.filePath("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit().constData(), 1);
    setenv("XDG_RUNTIME_DIR", home.filePath("runtime").toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    unsetenv("QT_QPA_PLATFORMTHEME");

    QApplication app(argc, argv);
    InstallAccessibleInterfaces();
    return RUN_ALL_TESTS();
}
