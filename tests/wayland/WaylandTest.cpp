// Mavrix on a real Wayland compositor (run by mavrix_wayland.sh under a headless sway): the lock
// panes follow the compositor's keyboard state, and the toolbar floats and docks again.

#include "../mavrix/MavrixTestSupport.h"

#include "window/CStatusBar.h"
#include "window/CToolBar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QProcess>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QToolBar>

namespace {

// A virtual keyboard plugged into the compositor's seat (lock_keyboard), whose locks the test
// sets.
class VirtualKeyboard {
public:
    VirtualKeyboard() {
        m_process.start(LOCK_KEYBOARD_PROGRAM, QStringList{});
        EXPECT_TRUE(m_process.waitForStarted()) << "lock_keyboard";
    }
    ~VirtualKeyboard() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

    // Sets exactly these locks ("Caps_Lock Num_Lock"), as pressing each key once would.
    void Lock(const char* keys) {
        m_process.write(QByteArray(keys) + '\n');
        ASSERT_TRUE(m_process.waitForReadyRead(20000))
            << m_process.readAllStandardError().toStdString();
        EXPECT_EQ(m_process.readLine(), "ok\n");
    }

private:
    QProcess m_process;
};

QJsonObject SwayTree() {
    QProcess swaymsg;
    swaymsg.start("swaymsg", {"-r", "-t", "get_tree"});
    EXPECT_TRUE(swaymsg.waitForFinished(30000));
    return QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object();
}

// Every window of the tree, tiled or floating.
void CollectWindows(const QJsonObject& node, std::vector<QJsonObject>& windows) {
    if (node.contains("app_id") || node.contains("window_properties"))
        windows.push_back(node);
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue& child : node.value(children).toArray())
            CollectWindows(child.toObject(), windows);
    }
}

std::vector<QJsonObject> SwayWindows() {
    std::vector<QJsonObject> windows;
    CollectWindows(SwayTree(), windows);
    return windows;
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

using WaylandTest = MavrixTest;

struct LockCase {
    const char* keys;
    const char* panes[3]; // CAP, NUM, SCRL as shown
};

TEST_F(WaylandTest, LockPanesFollowTheCompositorsKeyboard) {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    Start();
    QWidget& window = Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CStatusBar& statusBar = m_frame->StatusBar();
    const auto panes = [&] {
        return std::vector<std::string>{statusBar.GetPaneText(1).str(),
                                        statusBar.GetPaneText(2).str(),
                                        statusBar.GetPaneText(3).str()};
    };
    EXPECT_EQ(panes(), (std::vector<std::string>{"", "", ""})) << "no keyboard yet";

    VirtualKeyboard keyboard;
    const LockCase cases[] = {
        {"Caps_Lock", {"CAP", "", ""}},
        {"Caps_Lock Num_Lock", {"CAP", "NUM", ""}},
        {"Num_Lock Scroll_Lock", {"", "NUM", "SCRL"}},
        {"", {"", "", ""}},
    };
    for (const LockCase& row : cases) {
        keyboard.Lock(row.keys);
        const std::vector<std::string> expected(std::begin(row.panes), std::end(row.panes));
        EXPECT_TRUE(QTest::qWaitFor([&] { return panes() == expected; }, 20000))
            << row.keys << ": " << panes()[0] << "|" << panes()[1] << "|" << panes()[2];
    }
}

// The sway window so titled, or an empty object.
QJsonObject SwayWindow(const QString& title) {
    for (const QJsonObject& window : SwayWindows()) {
        if (window.value("name").toString() == title)
            return window;
    }
    return {};
}

// Drags the docked bar by its gripper to beyond the main window's right edge and lets go there,
// as a user floats it.
void DragOff(QToolBar& bar, const QWidget& window) {
    QStyleOptionToolBar option;
    option.initFrom(&bar);
    option.features = QStyleOptionToolBar::Movable;
    option.state |= QStyle::State_Horizontal;
    const QPoint gripper =
        bar.style()->subElementRect(QStyle::SE_ToolBarHandle, &option, &bar).center();
    const QPoint outside = window.mapToGlobal(QPoint(window.width() + 150, window.height() / 2));
    SendMouse(bar, QEvent::MouseButtonPress, gripper, Qt::LeftButton);
    SendMouse(bar, QEvent::MouseMove, gripper + QPoint(0, bar.height() + 30), Qt::LeftButton);
    SendMouse(bar, QEvent::MouseMove, bar.mapFromGlobal(outside), Qt::LeftButton);
    SendMouse(bar, QEvent::MouseButtonRelease, bar.mapFromGlobal(outside), Qt::NoButton);
}

TEST_F(WaylandTest, FloatingToolbarOpensMenusAndDocksAgainOnDoubleClick) {
    Start();
    QMainWindow& window = Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* bar = static_cast<QToolBar*>(m_frame->ToolBar().GetSafeWidget());
    DragOff(*bar, window);
    ASSERT_TRUE(bar->isFloating());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    ASSERT_TRUE(QTest::qWaitFor([] { return !SwayWindow("Toolbar").isEmpty(); }, 20000))
        << "the floating bar is a window of its own";
    ASSERT_TRUE(
        QTest::qWaitFor([] { return SwayWindow("Toolbar").value("focused").toBool(); }, 20000));
    EXPECT_FALSE(SwayWindow("Mavrix - Untitled").value("urgent").toBool());

    // Alt+F while the floating bar has the focus opens the File menu.
    bool fileShown = false;
    QObject::connect(Popup("&File"), &QMenu::aboutToShow, [&fileShown] { fileShown = true; });
    QTest::keyClick(bar, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(fileShown);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    EXPECT_FALSE(SwayWindow("Mavrix - Untitled").value("urgent").toBool());

    // A double-click on its gripper, now its title, docks it where it was.
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(4, bar->height() / 2));
    EXPECT_FALSE(bar->isFloating());
    EXPECT_EQ(window.toolBarArea(bar), Qt::TopToolBarArea);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([] { return SwayWindow("Toolbar").isEmpty(); }, 20000));
    EXPECT_FALSE(SwayWindow("Mavrix - Untitled").value("urgent").toBool());
}

} // namespace
