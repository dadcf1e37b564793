#include "window/FrameMenus.h"

#include "object/AfxRes.h"
#include "object/QtText.h"
#include "resource/MenuResource.h"
#include "resource/ResourceText.h"
#include "window/LateAltFilter.h"

#include <QAction>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>

FrameMenus::FrameMenus(QMainWindow& window) : QObject(&window), m_window(window) {}

void FrameMenus::Load(const MenuResource& menu, const ActionFor& action,
                      const std::function<void()>& aboutToShow) {
    std::vector<QMenu*> popups;
    for (const MenuEntry& entry : menu.entries) {
        switch (entry.kind) {
        case MenuEntryKind::Popup: {
            const QString title = Translated(kMenuContext, entry.text);
            QMenu* popup =
                popups.empty() ? m_window.menuBar()->addMenu(title) : popups.back()->addMenu(title);
            if (popups.empty())
                popup->installEventFilter(this); // for Left and Right
            connect(popup, &QMenu::aboutToShow, this, aboutToShow);
            popups.push_back(popup);
            m_layouts.push_back({popup, {}});
            break;
        }
        case MenuEntryKind::Item: {
            QAction* item = action(entry.id);
            item->setText(Translated(kMenuContext, entry.text));
            item->setEnabled(!(entry.flags & MF_GRAYED));
            Add(*popups.back(), item);
            if (entry.id == ID_FILE_MRU_FILE1)
                AddRecentFileActions(*popups.back(), action);
            break;
        }
        case MenuEntryKind::Separator:
            Add(*popups.back(), popups.back()->addSeparator());
            break;
        case MenuEntryKind::EndPopup:
            popups.pop_back();
            break;
        }
    }
    if (!std::exchange(m_keyAdded, true)) {
        auto* key = new QShortcut(QKeySequence(Qt::Key_F10), &m_window);
        connect(key, &QShortcut::activated, this, &FrameMenus::OpenFirstMenu);
        LateAltFilter::Install();
    }
}

void FrameMenus::Add(QMenu& menu, QAction* action) {
    menu.addAction(action);
    for (auto& [shown, layout] : m_layouts) {
        if (shown == &menu)
            layout.push_back(action);
    }
}

// The recent-file placeholder stands for every recent-file command there is; the update pass
// names those the list fills, and the others stay out of the menu.
void FrameMenus::AddRecentFileActions(QMenu& menu, const ActionFor& action) {
    m_recentFilesMenu = &menu; // for their tooltips
    for (UINT id = ID_FILE_MRU_FILE1 + 1; id <= ID_FILE_MRU_FILE16; ++id) {
        QAction* item = action(id);
        item->setVisible(false);
        Add(menu, item);
        menu.removeAction(item);
    }
}

// F10 gives the menu bar the keyboard as a lone Alt does in Qt, then opens the first menu. In
// that keyboard mode the bar keeps the focus while one popup gives way to the next, so Left and
// Right go from menu to menu with nothing else announced between them, and Escape gives the
// focus back to the widget that had it. A style with no keyboard navigation of menu bars (no
// SH_MenuBar_AltKeyNavigation) leaves the mode off, and F10 only opens the menu.
void FrameMenus::OpenFirstMenu() {
    QMenuBar* bar = m_window.menuBar();
    const QList<QAction*> menus = bar->actions();
    const auto first = std::ranges::find_if(
        menus, [](const QAction* menu) { return menu->isVisible() && menu->isEnabled(); });
    if (!bar->isVisible() || first == menus.end())
        return;
    if (!bar->hasFocus())
        TapAlt();
    bar->setActiveAction(*first);
}

// Qt's menu bar watches its window for Alt pressed and released alone, and toggles its keyboard
// mode on the release; the bar holds the focus exactly while it is in that mode. Each event
// carries the modifiers held before its key, as the window system reports them.
void FrameMenus::TapAlt() {
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(&m_window, &release);
}

bool FrameMenus::eventFilter(QObject* watched, QEvent* event) {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu)
        return false;
    if (event->type() == QEvent::KeyPress)
        return StepAlongBar(*menu, *static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::ToolTip && menu == m_recentFilesMenu)
        return ShowRecentFileTip(*menu, *static_cast<QHelpEvent*>(event));
    return false;
}

// Left and Right open the next menu along the bar with none of its items chosen yet, as F10
// opens the first, so a screen reader names the menu and Down goes to its first item. Qt's own
// step chooses the first item at once, and the reader names only that item.
bool FrameMenus::StepAlongBar(QMenu& menu, const QKeyEvent& key) {
    QMenuBar* bar = m_window.menuBar();
    int step = key.key() == Qt::Key_Right ? 1 : key.key() == Qt::Key_Left ? -1 : 0;
    if (!step || (key.modifiers() & ~Qt::KeypadModifier) ||
        bar->activeAction() != menu.menuAction())
        return false;
    if (bar->isRightToLeft())
        step = -step;
    if (step > 0 && menu.activeAction() && menu.activeAction()->menu())
        return false; // Right opens that submenu
    const QList<QAction*> menus = bar->actions();
    const qsizetype count = menus.size();
    const qsizetype at = menus.indexOf(menu.menuAction());
    for (qsizetype i = 1; i < count; ++i) {
        QAction* next = menus[(at + step * i + count) % count];
        if (next->menu() && next->isVisible() && next->isEnabled()) {
            bar->setActiveAction(next);
            return true;
        }
    }
    return false;
}

// A recent file's item shows its whole path as its tooltip; the menu's other items show none.
bool FrameMenus::ShowRecentFileTip(QMenu& menu, const QHelpEvent& help) {
    const QAction* action = menu.actionAt(help.pos());
    const UINT id = action ? action->data().toUInt() : 0;
    if (IsRecentFileCommand(id) && action->isEnabled())
        QToolTip::showText(help.globalPos(), action->toolTip(), &menu);
    else
        QToolTip::hideText();
    return true;
}

void FrameMenus::ShowInMenus(QAction& action, bool shown) {
    action.setVisible(shown);
    for (auto& [menu, layout] : m_layouts) {
        const auto at = std::ranges::find(layout, &action);
        if (!menu || at == layout.end() || menu->actions().contains(&action) == shown)
            continue;
        if (!shown) {
            menu->removeAction(&action);
            continue;
        }
        const QList<QAction*> present = menu->actions();
        const auto next = std::find_if(
            at + 1, layout.end(), [&present](QAction* item) { return present.contains(item); });
        menu->insertAction(next == layout.end() ? nullptr : *next, &action);
    }
}
