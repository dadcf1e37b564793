#pragma once
// Internal: the window of a CDialog, built from a dialog template. Every control is a child
// named "control" followed by its id ("control1001"), or "static" followed by its place in the
// template (from 1) when its id is IDC_STATIC. Clicks on push buttons go to the owner as
// WM_COMMAND with the button's id; Escape sends IDCANCEL and the close box WM_CLOSE.
// Earlier controls lie on top, as the stacking order runs against the template; assistive tools
// still meet the controls in template order, the tab order.

#include "resource/DialogTemplate.h"
#include "window/ValueLabel.h" // complete for the signal's meta type
#include "window/WindowBinding.h"

#include <QDialog>

#include <vector>

class DialogWidget : public QDialog, public WindowBinding {
    Q_OBJECT

public:
    DialogWidget(CWnd* owner, const DialogTemplate& dialogTemplate, QWidget* parent);

    QWidget* control(int id) const;                 // null when the template has no such control
    QSize baseUnits() const { return m_baseUnits; } // average character width and height
    QRect toPixels(int x, int y, int cx, int cy) const;
    void focusFirstTabStop();
    const std::vector<QWidget*>& controls() const { return m_controls; } // in template order

    void reject() override;

signals:
    void ValueShown(ValueLabel* label); // one of its static texts was set while it shows

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* makeControl(const DialogControl& control, int order);
    QWidget* makeButton(const DialogControl& control);
    QWidget* makeEdit(const DialogControl& control);
    QWidget* makeStatic(const DialogControl& control);
    void sendCommand(int id);

    std::vector<QWidget*> m_controls;
    QSize m_baseUnits;
    QWidget* m_firstTabStop = nullptr;
};
