#pragma once
// Internal: the commands of one frame as Qt actions. There is one QAction per command number,
// shared by the menu bar, the toolbar and the accelerators, with its status-bar prompt and
// tooltip from the string table ("prompt\ntooltip"). Triggering an action sends its command
// along the frame's route. The update pass asks the route for each command's state and sets
// the actions enabled and checked: a command that nobody serves is disabled everywhere. It
// runs when a menu is about to show and when the program goes idle after input. The menu bar
// itself is FrameMenus'.

#include "object/AfxTypes.h"

#include <QObject>

#include <map>

class CFrameWnd;
class FrameMenus;
class QAction;
class QMainWindow;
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

private:
    void UpdateAction(UINT id, QAction& action);

    CFrameWnd& m_frame;
    QMainWindow& m_window;
    std::map<UINT, QAction*> m_actions;
    FrameMenus* m_menus; // a child, as this is
    bool m_updatePending = false;
};
