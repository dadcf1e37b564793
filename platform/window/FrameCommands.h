#pragma once
// Internal: the commands of one frame as Qt actions. There is one QAction per command number,
// shared by the menu bar, the toolbar and the accelerators, with its status-bar prompt and
// tooltip from the string table ("prompt\ntooltip"). Triggering an action sends its command
// along the frame's route. The update pass asks the route for each command's state and sets
// the actions enabled and checked: a command that nobody serves is disabled everywhere. It
// runs when a menu is about to show and when the program goes idle after input.

#include "object/AfxTypes.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <utility>
#include <vector>

class CFrameWnd;
class QAction;
class QMainWindow;
class QMenu;
class QShortcut;
struct AcceleratorResource;
struct MenuResource;

class FrameCommands : public QObject {
public:
    FrameCommands(CFrameWnd& frame, QMainWindow& window);
    ~FrameCommands() override;

    QAction* Action(UINT id); // made on first use
    void LoadMenu(const MenuResource& menu);
    void LoadAccelerators(const AcceleratorResource& table);

    void UpdateActions();  // the update pass, now
    void ScheduleUpdate(); // the update pass once the event loop is idle; calls coalesce
    void Run(UINT id);     // sends the command if the update pass finds it enabled

    static void ScheduleAllUpdates(); // for every frame

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateAction(UINT id, QAction& action);
    void AddToMenu(QMenu& menu, QAction* action); // and to its layout
    void AddRecentFileActions(QMenu& menu);
    void ShowInMenus(QAction& action, bool shown);
    void AddMenuBarKey();

    CFrameWnd& m_frame;
    QMainWindow& m_window;
    std::map<UINT, QAction*> m_actions;
    // Each menu's items as loaded, those out of it too, so an item goes back to its place.
    std::vector<std::pair<QPointer<QMenu>, std::vector<QAction*>>> m_layouts;
    QShortcut* m_menuBarKey = nullptr;
    bool m_updatePending = false;
};
