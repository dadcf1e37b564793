#pragma once
// Internal: the bar above print preview's pages: Print, Next Page, Prev Page, One or Two Page,
// Zoom In, Zoom Out and Close, texts from the layer's string table. A button sends its command
// number to the handler given; the preview sets which buttons are enabled.

#include "object/AfxTypes.h"

#include <QToolBar>

#include <functional>
#include <map>

class QAction;

class PrintPreviewBar : public QToolBar {
public:
    PrintPreviewBar(std::function<void(UINT)> onCommand, QWidget* parent);

    QAction* Action(UINT id) const; // null for a number that is no button of the bar
    void ShowPageCount(int pages);  // the page button offers the other count

private:
    void AddButton(UINT id);

    std::function<void(UINT)> m_onCommand;
    std::map<UINT, QAction*> m_actions;
};
