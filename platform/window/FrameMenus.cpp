#include "window/FrameMenus.h"

#include "object/AfxRes.h"
#include "object/QtText.h"
#include "resource/MenuResource.h"
#include "resource/ResourceText.h"

#include <QAction>
#include <QHelpEvent>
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
    menu.installEventFilter(this); // for their tooltips
    for (UINT id = ID_FILE_MRU_FILE1 + 1; id <= ID_FILE_MRU_FILE16; ++id) {
        QAction* item = action(id);
        item->setVisible(false);
        Add(menu, item);
        menu.removeAction(item);
    }
}

// The keyboard moves to the menu bar as with Alt and a mnemonic, on the first menu.
void FrameMenus::OpenFirstMenu() {
    QMenuBar* bar = m_window.menuBar();
    const QList<QAction*> menus = bar->actions();
    const auto first = std::ranges::find_if(
        menus, [](const QAction* menu) { return menu->isVisible() && menu->isEnabled(); });
    if (bar->isVisible() && first != menus.end())
        bar->setActiveAction(*first);
}

// A recent file's item shows its whole path as its tooltip; the menu's other items show none.
bool FrameMenus::eventFilter(QObject* watched, QEvent* event) {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (event->type() != QEvent::ToolTip || !menu)
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    const QAction* action = menu->actionAt(help->pos());
    const UINT id = action ? action->data().toUInt() : 0;
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16 && action->isEnabled())
        QToolTip::showText(help->globalPos(), action->toolTip(), menu);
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
