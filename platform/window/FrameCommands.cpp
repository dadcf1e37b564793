#include "window/FrameCommands.h"

#include "object/AfxRes.h"
#include "object/QtText.h"
#include "resource/AcceleratorResource.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"
#include "window/CFrameWnd.h"
#include "window/FrameMenus.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

std::vector<FrameCommands*>& AllFrames() {
    static std::vector<FrameCommands*> frames;
    return frames;
}

// Starts an update pass after every input event, so states follow what the user did.
class IdleWatcher : public QObject {
public:
    static void Install() {
        static IdleWatcher* watcher = nullptr;
        if (!watcher) {
            watcher = new IdleWatcher;
            watcher->setParent(qApp);
            qApp->installEventFilter(watcher);
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::WindowActivate:
        case QEvent::ApplicationStateChange:
            FrameCommands::ScheduleAllUpdates();
            break;
        default:
            break;
        }
        return false;
    }
};

Qt::Key QtKey(UINT virtualKey) {
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z'))
        return static_cast<Qt::Key>(virtualKey); // Qt's keys match ASCII there
    if (virtualKey >= VK_F1 && virtualKey < VK_F1 + 24)
        return static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(virtualKey - VK_F1));
    switch (virtualKey) {
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        return Qt::Key_unknown;
    }
}

QKeySequence KeySequence(const AcceleratorEntry& entry) {
    Qt::KeyboardModifiers modifiers;
    if (entry.modifiers & FSHIFT)
        modifiers |= Qt::ShiftModifier;
    if (entry.modifiers & FCONTROL)
        modifiers |= Qt::ControlModifier;
    if (entry.modifiers & FALT)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, QtKey(entry.key)));
}

// The status-bar prompt of a command, the text before "\n" in its string.
QString StandardPrompt(UINT id) {
    return Translated(kStringContext, AfxFindString(id)).section('\n', 0, 0);
}

// The shortcut a menu item's text names: in English ("Ctrl+N"), or as Qt names it in the
// user's language ("Strg+N").
QKeySequence WrittenShortcut(const QString& text) {
    const QKeySequence portable = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (portable.toString(QKeySequence::PortableText) == text)
        return portable;
    return QKeySequence::fromString(text, QKeySequence::NativeText);
}

// A menu item's text names its shortcut after a tab ("&New\tCtrl+N"). When the accelerators
// bind that key, the item keeps only its name and the key becomes the action's first shortcut,
// which the menu shows in its place and assistive tools report as the shortcut.
void MoveShortcutOutOfText(QAction& action) {
    const QString text = action.text();
    const qsizetype tab = text.indexOf('\t');
    if (tab < 0)
        return;
    const QKeySequence written = WrittenShortcut(text.mid(tab + 1));
    QList<QKeySequence> shortcuts = action.shortcuts();
    if (!shortcuts.removeOne(written))
        return;
    shortcuts.prepend(written);
    action.setShortcuts(shortcuts);
    action.setText(text.left(tab));
}

} // namespace

FrameCommands::FrameCommands(CFrameWnd& frame, QMainWindow& window)
    : QObject(&window), m_frame(frame), m_window(window), m_menus(new FrameMenus(window)) {
    AllFrames().push_back(this);
    IdleWatcher::Install();
}

FrameCommands::~FrameCommands() {
    std::erase(AllFrames(), this);
}

QAction* FrameCommands::Action(UINT id) {
    if (auto found = m_actions.find(id); found != m_actions.end())
        return found->second;
    auto* action = new QAction(&m_window);
    action->setObjectName(QStringLiteral("command%1").arg(id));
    action->setData(id);
    action->setIconVisibleInMenu(false);
    const QString prompt = Translated(kStringContext, AfxFindString(id));
    action->setStatusTip(StandardPrompt(id));
    if (prompt.contains('\n'))
        action->setToolTip(prompt.section('\n', 1));
    connect(action, &QAction::triggered, this, [this, id] { Run(id); });
    m_window.addAction(action); // its shortcuts work wherever it is shown, or nowhere
    m_actions.emplace(id, action);
    return action;
}

void FrameCommands::LoadMenu(const MenuResource& menu) {
    m_menus->Load(
        menu, [this](UINT id) { return Action(id); }, [this] { UpdateActions(); });
}

void FrameCommands::LoadAccelerators(const AcceleratorResource& table) {
    for (const AcceleratorEntry& entry : table.entries) {
        QAction* action = Action(entry.command);
        QList<QKeySequence> shortcuts = action->shortcuts();
        shortcuts.append(KeySequence(entry));
        action->setShortcuts(shortcuts);
    }
    for (const auto& [id, action] : m_actions)
        MoveShortcutOutOfText(*action);
}

void FrameCommands::UpdateAction(UINT id, QAction& action) {
    CCmdUI state(id);
    const bool served = m_frame.OnUpdateCmdUI(&state);
    action.setEnabled(served && state.enabled());
    if (state.checkSet()) {
        action.setCheckable(true);
        action.setChecked(state.checked());
    }
    if (state.textSet()) {
        action.setText(ToQString(state.text()));
        m_menus->ShowInMenus(action, !state.text().empty());
    }
    if (state.toolTipSet())
        action.setToolTip(ToQString(state.toolTip()));
}

void FrameCommands::UpdateActions() {
    m_updatePending = false;
    for (const auto& [id, action] : m_actions)
        UpdateAction(id, *action);
    m_frame.OnUpdateControlBars();
}

void FrameCommands::ScheduleUpdate() {
    if (std::exchange(m_updatePending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_updatePending)
            UpdateActions();
    });
}

void FrameCommands::ScheduleAllUpdates() {
    for (FrameCommands* frame : AllFrames())
        frame->ScheduleUpdate();
}

void FrameCommands::Run(UINT id) {
    CCmdUI state(id);
    if (!m_frame.OnUpdateCmdUI(&state) || !state.enabled()) {
        ScheduleUpdate(); // the action was out of date
        return;
    }
    QPointer<FrameCommands> alive(this);
    m_frame.OnCmdMsg(id);
    if (alive)
        ScheduleUpdate();
}
