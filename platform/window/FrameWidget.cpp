#include "window/FrameWidget.h"

#include "window/TopLoopCall.h"

#include <QCloseEvent>
#include <QFrame>
#include <QVBoxLayout>

FrameWidget::FrameWidget(CWnd* owner) : WindowBinding(owner), m_edge(new QFrame(this)) {
    m_edge->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(m_edge);
    layout->setContentsMargins(m_edge->frameWidth(), m_edge->frameWidth(), m_edge->frameWidth(),
                               m_edge->frameWidth());
    layout->setSpacing(0);
    setCentralWidget(m_edge);
    // A frame window can be sized freely, as small as the user likes; the bars and the client
    // area are clipped. Left to its default, the layout would also push its minimum size onto the
    // window each time it is shown, which platforms without size hints (offscreen) complain of.
    QMainWindow::layout()->setSizeConstraint(QLayout::SetNoConstraint);
}

void FrameWidget::SetClientWidget(QWidget* client) {
    if (m_client == client)
        return;
    delete m_client;
    m_client = client;
    if (client) {
        client->setParent(m_edge);
        m_edge->layout()->addWidget(client);
        client->show();
    }
}

void FrameWidget::SetCover(QWidget* cover) {
    if (m_cover == cover)
        return;
    if (m_cover) {
        m_edge->layout()->removeWidget(m_cover);
        m_cover->hide();
    }
    m_cover = cover;
    if (cover) {
        cover->setParent(m_edge);
        m_edge->layout()->addWidget(cover);
        cover->show();
    }
    if (m_client)
        m_client->setVisible(!cover);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    CallFromTopLoop(this, [this] { Deliver(this, WM_CLOSE); });
}
