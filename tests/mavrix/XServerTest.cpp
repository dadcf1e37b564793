// Mavrix on a real X server (run by mavrix_xvfb.sh under Xvfb): keyboard input comes from
// xdotool through the server, the About box is a real modal window, and the lock-key panes
// read the server's keyboard indicators.

#include "MavrixTestSupport.h"

#include "window/CStatusBar.h"

#include <QDialog>
#include <QProcess>

namespace {

QString Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    EXPECT_TRUE(xdotool.waitForFinished(30000));
    EXPECT_EQ(xdotool.exitCode(), 0) << arguments.join(' ').toStdString();
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// Keys typed while this process goes on handling events, as a user would type them.
void TypeLater(const QStringList& keys) {
    QProcess::startDetached("xdotool", QStringList{"key"} + keys);
}

using XServerTest = MavrixTest;

TEST_F(XServerTest, AboutFromTheKeyboardThenCapsLockShowsCap) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    Start();
    QWidget& window = Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString id = QString::number(window.winId());
    Xdotool({"windowfocus", "--sync", id});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Help, About: Alt+H opens the Help menu, A chooses "&About Mavrix...".
    QString aboutTitle;
    WhenModalShows([&aboutTitle](QWidget& dialog) {
        // With no window manager nothing activates a new window: the server is asked to.
        Xdotool({"windowfocus", "--sync", QString::number(dialog.winId())});
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        aboutTitle = dialog.windowTitle();
        TypeLater({"Escape"});
    });
    bool aboutClosed = false;
    QObject::connect(m_frame->GetCommandAction(ID_APP_ABOUT), &QAction::triggered,
                     [&aboutClosed] { aboutClosed = true; }); // after OnAppAbout returned
    TypeLater({"alt+h", "a"});
    const bool closedByEscape = QTest::qWaitFor([&] { return aboutClosed; }, 20000);
    if (!closedByEscape) {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject(); // so that a failure ends the test instead of hanging it
    }
    ASSERT_TRUE(closedByEscape);
    EXPECT_EQ(aboutTitle, "About Mavrix");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    EXPECT_EQ(Xdotool({"getwindowname", id}), "Mavrix - Untitled");

    CStatusBar& statusBar = m_frame->StatusBar();
    Xdotool({"windowfocus", "--sync", id});
    EXPECT_EQ(statusBar.GetPaneText(1), "");
    Xdotool({"key", "Caps_Lock"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return statusBar.GetPaneText(1) == "CAP"; }, 20000));
    EXPECT_EQ(statusBar.GetPaneText(2), ""); // Num Lock is off
    Xdotool({"key", "Caps_Lock"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return statusBar.GetPaneText(1) == ""; }, 20000));
}

} // namespace
