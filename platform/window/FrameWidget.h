#pragma once
// Internal: the top-level Qt window of a CFrameWnd. Its centre is a sunken edge around the
// client area. Closing it posts WM_CLOSE to the frame instead of closing at once, so the frame
// decides, and the widget is never deleted inside its own event handler, nor inside a loop nested
// in the program's own (a wait, a dialog): there the close waits until that loop has ended.

#include "window/WindowBinding.h"

#include <QMainWindow>
#include <QPointer>

class QFrame;

class FrameWidget : public QMainWindow, public WindowBinding {
public:
    explicit FrameWidget(CWnd* owner);

    // Puts client in the sunken edge in place of what was there, which is deleted.
    void SetClientWidget(QWidget* client);
    QWidget* clientWidget() const { return m_client; }
    // Shows cover in the client's place (print preview); the client stays, hidden, until the
    // cover is taken away with null. The cover becomes a child of the window.
    void SetCover(QWidget* cover);
    QWidget* cover() const { return m_cover; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QFrame* m_edge;
    QWidget* m_client = nullptr;
    QPointer<QWidget> m_cover;
};
