#pragma once
// Internal: the bar above print preview's pages: Print, Next Page, Prev Page, One or Two Page,
// Zoom In, Zoom Out and Close, texts from the layer's string table. A button sends its command
// number to the handler given; the preview sets which buttons are enabled. The buttons work
// from the keyboard as a dialog's do: Tab reaches them in bar order, Space and Return press the
// focused one, and Alt with a button's underlined letter presses it (a letter two enabled
// buttons share moves the focus between them instead, as Qt has it).

#include "object/AfxTypes.h"

#include <QToolBar>

#include <functional>
#include <map>

class QAction;

class PrintPreviewBar : public QToolBar {
public:
    PrintPreviewBar(std::function<void(UINT)> onCommand, QWidget* parent);

    QAction* Action(UINT id) const; // null for a number that is no button of the bar
    QWidget* Button(UINT id) const; // the button that shows Action(id); null as Action
    void ShowPageCount(int pages);  // the page button offers the other count
    void FocusFirstButton();        // the first button that is enabled takes the keyboard

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddButton(UINT id);

    std::function<void(UINT)> m_onCommand;
    std::map<UINT, QAction*> m_actions;
};
