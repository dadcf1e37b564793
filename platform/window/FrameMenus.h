#pragma once
// Internal: the menu bar of one frame, built from a menu resource over the frame's command
// actions. Each menu keeps its items' places, so an item that loses its text leaves its menu
// (assistive tools list no hidden items) and comes back to its place once named again. F10
// gives the menu bar the keyboard on its first menu, as desktops do, and a recent file's item
// shows its path as tooltip.

#include "object/AfxTypes.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QHelpEvent;
class QKeyEvent;
class QMainWindow;
class QMenu;
struct MenuResource;

class FrameMenus : public QObject {
public:
    using ActionFor = std::function<QAction*(UINT id)>;

    explicit FrameMenus(QMainWindow& window);

    // Adds menu's popups to the menu bar; aboutToShow runs before any of them opens.
    void Load(const MenuResource& menu, const ActionFor& action,
              const std::function<void()>& aboutToShow);
    void ShowInMenus(QAction& action, bool shown); // shown or out of every menu that holds it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Add(QMenu& menu, QAction* action); // to the menu and its layout
    void AddRecentFileActions(QMenu& menu, const ActionFor& action);
    void OpenFirstMenu();
    void TapAlt();
    bool StepAlongBar(QMenu& menu, const QKeyEvent& key);
    bool ShowRecentFileTip(QMenu& menu, const QHelpEvent& help);

    QMainWindow& m_window;
    // Each menu's items as loaded, those out of it too, so an item goes back to its place.
    std::vector<std::pair<QPointer<QMenu>, std::vector<QAction*>>> m_layouts;
    QPointer<QMenu> m_recentFilesMenu;
    bool m_keyAdded = false;
};
