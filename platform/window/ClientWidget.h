#pragma once
// Internal: a plain window area whose painting and resizing go as WM_PAINT and WM_SIZE to the
// owner of a bound widget: itself for a child window (see WindowWidget), or the frame around it
// for a frame's client area. It fills itself with the window colour before each paint, and is
// repainted whole whenever its size changes.

#include "object/AfxTypes.h"

#include <QWidget>

class ClientWidget : public QWidget {
public:
    // messageTarget is a widget with a WindowBinding; null means this widget itself.
    ClientWidget(QWidget* messageTarget, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* target() { return m_messageTarget ? m_messageTarget : this; }
    QWidget* m_messageTarget;
};
