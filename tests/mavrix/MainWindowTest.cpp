// The main window as the user meets it: menus, command states, accelerators, caption, status
// bar, toolbar and the bars' toggles, the About box.

#include "MavrixTestSupport.h"

#include "Resource.h"
#include "window/CStatusBar.h"
#include "window/CToolBar.h"
#include "window/ValueLabel.h"

#include <QAccessible>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

using MainWindowTest = MavrixTest;

TEST_F(MainWindowTest, MenuBarHasFivePopupsWithTheirItemsInOrder) {
    Start();
    std::vector<QString> titles;
    for (QAction* action : Window().menuBar()->actions())
        titles.push_back(action->text());
    EXPECT_EQ(titles, (std::vector<QString>{"&File", "&Edit", "&View", "&Help", "Our Work"}));

    const std::vector<std::pair<QString, std::vector<QString>>> popups = {
        {"&File",
         {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "-",
          "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "Recent File", "-",
          "E&xit"}},
        {"&Edit", {"&Undo\tCtrl+Z", "-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"}},
        {"&View", {"&Toolbar", "&Status Bar"}},
        {"&Help", {"&About Mavrix..."}},
        {"Our Work", {"Mavrix"}},
    };
    for (const auto& [title, items] : popups) {
        SCOPED_TRACE(title.toStdString());
        QMenu* menu = Popup(title);
        ASSERT_NE(menu, nullptr);
        emit menu->aboutToShow(); // the update pass, as when it opens
        EXPECT_EQ(Items(*menu), items);
    }
    EXPECT_FALSE(Action(ID_FILE_MRU_FILE1)->isEnabled()); // the grayed placeholder
}

// Sends a key event stamped with a time of the window system's clock (milliseconds).
void SendKey(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             quint64 time) {
    QKeyEvent event(type, key, modifiers);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(to, &event);
    QCoreApplication::processEvents();
}

// While a screen reader listens, Qt's bridge hands it every key first and delivers the key to
// its widget late, but Alt+V opens View at once: an Alt older than the key that opened the menu
// leaves it open. An Alt pressed later closes it, as ever.
TEST_F(MainWindowTest, AltOlderThanTheKeyThatOpenedTheMenuLeavesItOpen) {
    Start();
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);

    SendKey(focused, QEvent::ShortcutOverride, Qt::Key_V, Qt::AltModifier, 1000);
    QMenu* view = Popup("&View");
    Window().menuBar()->setActiveAction(view->menuAction()); // as Alt+V's shortcut does
    ASSERT_TRUE(QTest::qWaitFor([view] { return QApplication::activePopupWidget() == view; }));
    SendKey(focused, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, 990);
    SendKey(view, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, 990);
    SendKey(focused, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, 1010);
    EXPECT_EQ(QApplication::activePopupWidget(), view);

    SendKey(view, QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, 1200);
    SendKey(view, QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier, 1250);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
}

// Where a key goes: the open popup, or else the widget with the focus.
QWidget* KeyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget();
}

struct MenuStep {
    Qt::Key key;
    const char* menu; // the menu open after the key
    UINT item;        // its active item; 0: none
};

// F10 gives the menu bar the keyboard: the arrows go from menu to menu, each opening with no
// item chosen until Down, and the focus stays with the bar and its popups all the way, as an
// assistive tool must see it; Escape closes the popup, then gives the focus back.
TEST_F(MainWindowTest, F10GivesTheMenuBarTheKeyboardUntilEscape) {
    Start();
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QWidget* before = QApplication::focusWidget();
    ASSERT_NE(before, nullptr);
    QMenuBar* bar = Window().menuBar();
    ASSERT_NE(before, bar);
    QWidgetList focused;
    QObject watch; // ends the connection with the test
    QObject::connect(qApp, &QApplication::focusChanged, &watch,
                     [&focused](QWidget*, QWidget* now) { focused << now; });

    const MenuStep steps[] = {
        {Qt::Key_F10, "&File", 0},
        {Qt::Key_Down, "&File", ID_FILE_NEW},
        {Qt::Key_Right, "&Edit", 0},
        {Qt::Key_Right, "&View", 0},
        {Qt::Key_Down, "&View", ID_VIEW_TOOLBAR},
        {Qt::Key_Right, "&Help", 0},
        {Qt::Key_Right, "Our Work", 0},
        {Qt::Key_Down, "Our Work", ID_OURWORK_MAVRIX},
        {Qt::Key_Left, "&Help", 0},
        {Qt::Key_Right, "Our Work", 0},
        {Qt::Key_Right, "&File", 0}, // round again, both ways
        {Qt::Key_Left, "Our Work", 0},
    };
    for (const MenuStep& step : steps) {
        SCOPED_TRACE(QKeySequence(step.key).toString().toStdString());
        QTest::keyClick(KeyTarget(), step.key);
        QMenu* menu = Popup(step.menu);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }))
            << step.menu;
        EXPECT_EQ(bar->activeAction(), menu->menuAction());
        EXPECT_EQ(menu->activeAction(), step.item ? Action(step.item) : nullptr);
        EXPECT_TRUE(QApplication::focusWidget() == bar || QApplication::focusWidget() == menu);
    }

    QTest::keyClick(KeyTarget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
    EXPECT_EQ(QApplication::focusWidget(), bar);
    EXPECT_EQ(bar->activeAction(), Popup("Our Work")->menuAction());
    // F10 on the bar that has the keyboard opens the first menu again and keeps the mode.
    QTest::keyClick(KeyTarget(), Qt::Key_F10);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activePopupWidget() == Popup("&File"); }));
    QTest::keyClick(KeyTarget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), bar);
    for (QWidget* now : focused) {
        EXPECT_TRUE(now && (now == bar || qobject_cast<QMenu*>(now)))
            << (now ? now->metaObject()->className() : "nothing");
    }

    QTest::keyClick(KeyTarget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), before);
    EXPECT_EQ(bar->activeAction(), nullptr);
}

// An item chosen on the way ends the keyboard mode: the window's focus goes back to the widget
// that had it before F10, not to the menu bar, for when the dialog the item opens has closed.
TEST_F(MainWindowTest, ItemChosenAfterF10GivesTheFocusBack) {
    Start();
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QWidget* before = QApplication::focusWidget();
    QString title;
    WhenModalShows([&title](QWidget& dialog) {
        title = dialog.windowTitle();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    for (Qt::Key key : {Qt::Key_F10, Qt::Key_Left, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(KeyTarget(), key);
    EXPECT_EQ(title, "Mavrix: Gauss Elimination Method");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Window().focusWidget(), before); // the window's, whether active or not
    EXPECT_EQ(Window().menuBar()->activeAction(), nullptr);
}

struct CommandState {
    UINT id;
    bool enabled;
};

TEST_F(MainWindowTest, CommandsNobodyServesAreDisabledInMenuAndToolbarAlike) {
    Start();
    const CommandState states[] = {
        {ID_FILE_NEW, true},        {ID_FILE_OPEN, true},       {ID_FILE_SAVE, true},
        {ID_FILE_SAVE_AS, true},    {ID_APP_EXIT, true},        {ID_APP_ABOUT, true},
        {ID_VIEW_TOOLBAR, true},    {ID_VIEW_STATUS_BAR, true}, {ID_OURWORK_MAVRIX, true},
        {ID_EDIT_UNDO, false},      {ID_EDIT_CUT, false},       {ID_EDIT_COPY, false},
        {ID_EDIT_PASTE, false},     {ID_NEXT_PANE, false},      {ID_PREV_PANE, false},
        {ID_FILE_MRU_FILE1, false},
    };
    auto* toolBar = qobject_cast<QToolBar*>(m_frame->ToolBar().GetSafeWidget());
    for (const CommandState& state : states) {
        SCOPED_TRACE(state.id);
        QAction* action = Action(state.id);
        EXPECT_EQ(action->isEnabled(), state.enabled);
        if (QWidget* button = toolBar->widgetForAction(action)) {
            EXPECT_EQ(button->isEnabled(), state.enabled);
        }
    }
}

TEST_F(MainWindowTest, AcceleratorsOfDisabledCommandsDoNothing) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    struct Key {
        UINT id;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int triggered;
    };
    const Key keys[] = {
        {ID_EDIT_UNDO, Qt::Key_Z, Qt::ControlModifier, 0},
        {ID_EDIT_UNDO, Qt::Key_Backspace, Qt::AltModifier, 0},
        {ID_EDIT_CUT, Qt::Key_Delete, Qt::ShiftModifier, 0},
        {ID_EDIT_COPY, Qt::Key_Insert, Qt::ControlModifier, 0},
        {ID_EDIT_PASTE, Qt::Key_Insert, Qt::ShiftModifier, 0},
        {ID_NEXT_PANE, Qt::Key_F6, Qt::NoModifier, 0},
        {ID_PREV_PANE, Qt::Key_F6, Qt::ShiftModifier, 0},
        {ID_FILE_NEW, Qt::Key_N, Qt::ControlModifier, 1},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.id);
        QSignalSpy triggered(Action(key.id), &QAction::triggered);
        QTest::keyClick(&Window(), key.key, key.modifiers);
        EXPECT_EQ(triggered.count(), key.triggered);
    }
    EXPECT_EQ(Caption(), "Mavrix - Untitled");
}

TEST_F(MainWindowTest, ToolbarHoldsItsButtonsWithTooltipsAndDocksAnywhere) {
    Start();
    CToolBar& bar = m_frame->ToolBar();
    std::vector<UINT> items;
    for (int i = 0; i < bar.GetCount(); ++i)
        items.push_back(bar.GetItemID(i));
    EXPECT_EQ(items, (std::vector<UINT>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR,
                                        ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR,
                                        ID_FILE_PRINT, ID_APP_ABOUT}));
    auto* toolBar = qobject_cast<QToolBar*>(bar.GetSafeWidget());
    EXPECT_EQ(Window().toolBarArea(toolBar), Qt::TopToolBarArea);
    EXPECT_TRUE(toolBar->isMovable()); // the gripper
    EXPECT_TRUE(toolBar->isFloatable());
    EXPECT_EQ(toolBar->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_FALSE(toolBar->objectName().isEmpty());
    EXPECT_EQ(toolBar->widgetForAction(Action(ID_APP_ABOUT))->toolTip(), "About");
    EXPECT_EQ(toolBar->widgetForAction(Action(ID_FILE_OPEN))->statusTip(),
              "Open an existing document");
}

TEST_F(MainWindowTest, StatusBarShowsReadyThenPromptsOfMenuItemsAndButtons) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    CStatusBar& bar = m_frame->StatusBar();
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetPaneText(0), "Ready");
    for (int pane = 1; pane < 4; ++pane)
        EXPECT_EQ(bar.GetPaneText(pane), ""); // no X server here: no lock shows as on

    QMenu* file = Popup("&File");
    file->popup(Window().mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QTest::keyClick(file, Qt::Key_Down);
    EXPECT_EQ(bar.GetPaneText(0), "Create a new document");
    QTest::keyClick(file, Qt::Key_Down);
    EXPECT_EQ(bar.GetPaneText(0), "Open an existing document");
    file->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.GetPaneText(0) == "Ready"; }));

    auto* toolBar = qobject_cast<QToolBar*>(m_frame->ToolBar().GetSafeWidget());
    QWidget* saveButton = toolBar->widgetForAction(Action(ID_FILE_SAVE));
    QTest::mouseMove(saveButton, saveButton->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.GetPaneText(0) == "Save the active document"; }));
}

QString AccessibleText(QWidget* widget, QAccessible::Text kind = QAccessible::Name) {
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

QString ReadAloud(QWidget* widget) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(widget)->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text>");
}

// A screen reader reads each pane's current text, the prompt too, and indicators by name.
TEST_F(MainWindowTest, AssistiveToolsReadTheStatusBarPanes) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    QStatusBar* bar = Window().statusBar();
    const QList<QLabel*> panes = bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panes.size(), 4);
    EXPECT_EQ(AccessibleText(panes[0]), "Ready");
    EXPECT_EQ(ReadAloud(panes[0]), "Ready");
    // No lock is on without an X server: an indicator is heard only while it shows its key.
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(bar);
    const char* indicators[] = {"CAP", "NUM", "SCRL"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(indicators[k]);
        QWidget* pane = panes[k + 1];
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(pane);
        EXPECT_EQ(AccessibleText(pane), "");
        EXPECT_TRUE(node->state().invisible);
        EXPECT_EQ(status->indexOfChild(node), -1);
        SetLabelText(*panes[k + 1], indicators[k]);
        EXPECT_EQ(AccessibleText(pane), indicators[k]);
        EXPECT_FALSE(node->state().invisible);
        EXPECT_EQ(status->child(status->indexOfChild(node)), node);
        SetLabelText(*panes[k + 1], "");
    }
    EXPECT_EQ(status->childCount(), 1);

    QMenu* file = Popup("&File");
    file->popup(Window().mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QTest::keyClick(file, Qt::Key_Down);
    EXPECT_EQ(ReadAloud(panes[0]), "Create a new document");
    file->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ReadAloud(panes[0]) == "Ready"; }));
}

// Menu items and toolbar buttons are named by their text; the shortcut is told apart.
TEST_F(MainWindowTest, AssistiveToolsHearNamesAndShortcutsApart) {
    Start();
    const struct {
        UINT id;
        const char* name;
        const char* shortcut;
    } items[] = {
        {ID_FILE_NEW, "New", "Ctrl+N"},      {ID_FILE_OPEN, "Open...", "Ctrl+O"},
        {ID_FILE_SAVE_AS, "Save As...", ""}, {ID_EDIT_UNDO, "Undo", "Ctrl+Z"},
        {ID_EDIT_PASTE, "Paste", "Ctrl+V"},
    };
    QAccessibleInterface* file = QAccessible::queryAccessibleInterface(Popup("&File"));
    QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(Popup("&Edit"));
    for (const auto& [id, name, shortcut] : items) {
        SCOPED_TRACE(name);
        QAccessibleInterface* menu = id == ID_EDIT_UNDO || id == ID_EDIT_PASTE ? edit : file;
        QAccessibleInterface* item = nullptr;
        for (int i = 0; i < menu->childCount() && !item; ++i) {
            if (menu->child(i)->object() == Action(id))
                item = menu->child(i);
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(QAccessible::Name), name);
        EXPECT_EQ(Action(id)->shortcut().toString(), shortcut);
        if (*shortcut) {
            EXPECT_EQ(item->text(QAccessible::Accelerator), shortcut);
        }
        // The binding as screen readers take it apart: the letter within the open menu, no
        // path, then the shortcut.
        const QStringList bindings = item->actionInterface()->keyBindingsForAction(
            QAccessibleActionInterface::pressAction());
        ASSERT_EQ(bindings.size(), 1);
        EXPECT_EQ(bindings[0].section(';', 1), QStringLiteral(";%1").arg(shortcut));
        EXPECT_EQ(bindings[0].section(';', 0, 0).size(), 1);
    }
    EXPECT_EQ(Action(ID_EDIT_UNDO)->shortcuts().size(), 2) << "Alt+Backspace works as well";

    auto* toolBar = qobject_cast<QToolBar*>(m_frame->ToolBar().GetSafeWidget());
    const struct {
        UINT id;
        const char* name;
        const char* shortcut;
    } buttons[] = {{ID_FILE_NEW, "New", "Ctrl+N"},
                   {ID_FILE_OPEN, "Open", "Ctrl+O"},
                   {ID_APP_ABOUT, "About Mavrix", ""}};
    for (const auto& [id, name, shortcut] : buttons) {
        SCOPED_TRACE(name);
        QAccessibleInterface* button =
            QAccessible::queryAccessibleInterface(toolBar->widgetForAction(Action(id)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(QAccessible::Name), name);
        EXPECT_EQ(button->text(QAccessible::Accelerator), shortcut);
        QAccessibleActionInterface* actions = button->actionInterface();
        ASSERT_NE(actions, nullptr);
        const QStringList keys = actions->keyBindingsForAction(actions->pressAction());
        EXPECT_EQ(keys, *shortcut ? QStringList{shortcut} : QStringList{});
    }
}

TEST_F(MainWindowTest, ViewCommandsHideAndShowTheirBarsWithCheckMarks) {
    Start();
    const std::pair<UINT, CControlBar*> bars[] = {
        {ID_VIEW_TOOLBAR, &m_frame->ToolBar()},
        {ID_VIEW_STATUS_BAR, &m_frame->StatusBar()},
    };
    for (const auto& [id, bar] : bars) {
        SCOPED_TRACE(id);
        EXPECT_EQ(m_frame->GetControlBar(id), bar);
        QAction* action = Action(id);
        EXPECT_TRUE(action->isChecked());
        action->trigger();
        m_frame->OnIdleUpdateCmdUI();
        EXPECT_TRUE(bar->GetSafeWidget()->isHidden());
        EXPECT_FALSE(action->isChecked());
        action->trigger();
        m_frame->OnIdleUpdateCmdUI();
        EXPECT_FALSE(bar->GetSafeWidget()->isHidden());
        EXPECT_TRUE(action->isChecked());
    }
}

enum class Closer { OkButton, EscapeKey };

void PrintTo(Closer closer, std::ostream* out) {
    *out << (closer == Closer::OkButton ? "OK button" : "Escape key");
}

// Whether assistive tools meet NODE among DIALOG's children.
bool Heard(QWidget& dialog, QAccessibleInterface* node) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog);
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i) == node)
            return !node->state().invisible;
    }
    return false;
}

class AboutBoxTest : public MavrixTest, public testing::WithParamInterface<Closer> {};

TEST_P(AboutBoxTest, OpensModallyAndClosesByOkOrEscape) {
    Start();
    QString title;
    QStringList texts;
    bool pictureHeard = false; // the decorative icon, among what assistive tools meet
    bool modal = false;
    WhenModalShows([&](QWidget& dialog) {
        title = dialog.windowTitle();
        modal = dialog.isModal();
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            texts << label->text();
            if (!label->pixmap().isNull())
                pictureHeard = pictureHeard || Heard(dialog, QAccessible::queryAccessibleInterface(
                                                                 const_cast<QLabel*>(label)));
        }
        if (GetParam() == Closer::OkButton) {
            for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
                if (button->text() == "OK")
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        } else {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
    });
    Action(ID_APP_ABOUT)->trigger(); // returns when the box has closed
    EXPECT_EQ(title, "About Mavrix");
    EXPECT_TRUE(modal);
    EXPECT_TRUE(texts.contains("Mavrix Version 1.0"));
    EXPECT_FALSE(pictureHeard);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Closers, AboutBoxTest,
                         testing::Values(Closer::OkButton, Closer::EscapeKey),
                         [](const auto& param) {
                             return param.param == Closer::OkButton ? "Ok" : "Escape";
                         });

} // namespace
