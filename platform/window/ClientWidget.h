#pragma once
// Internal: a plain window area whose painting and resizing go as WM_PAINT and WM_SIZE to the
// owner of a bound widget: itself for a child window (see WindowWidget), or the frame around it
// for a frame's client area. It fills itself with the window colour before each paint, and is
// repainted whole whenever its size changes. It keeps what its last paint showed for
// assistive tools, once one listens or asks, and lets the keyboard move through it (see
// ContentNavigation), showing where it is with a focus frame.

#include "object/AfxTypes.h"
#include "window/ContentNavigation.h"
#include "window/ShownContent.h"

#include <QWidget>

class ClientWidget : public QWidget {
    Q_OBJECT

public:
    // messageTarget is a widget with a WindowBinding; null means this widget itself.
    ClientWidget(QWidget* messageTarget, QWidget* parent);

    bool ContentWanted() const; // whether a paint should tell what it shows
    void AskForContent();       // an assistive tool asked: the next paint tells
    const ShownContent& Content() const { return m_content; }
    void SetContent(ShownContent content); // tells assistive tools when it changed
    const ShownPlace& Place() const { return m_place; }
    bool HoldsKeyboardAt(const ShownPlace& place) const; // has the focus, there
    void FocusPlace(const ShownPlace& place);            // takes the focus there, as a tool asks

signals:
    void ContentChanging(); // what was shown is about to go
    void ContentChanged();
    void PlaceChanged(); // the keyboard moved, or came in

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QWidget* target() { return m_messageTarget ? m_messageTarget : this; }
    void MoveTo(ShownPlace place);
    void TellPlaceLater();
    QRect PlaceRect() const;
    void PaintFocusFrame();

    QWidget* m_messageTarget;
    ShownContent m_content;
    ShownPlace m_place;
    bool m_contentAsked = false;
};
