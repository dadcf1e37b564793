#include "window/CStatusBar.h"

#include "object/QtText.h"
#include "resource/Resources.h"
#include "window/CFrameWnd.h"
#include "window/WindowBinding.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

class StatusBarWidget : public QStatusBar, public WindowBinding {
public:
    StatusBarWidget(CWnd* owner, QWidget* parent) : QStatusBar(parent), WindowBinding(owner) {}
};

QLabel* MakePane(QStatusBar& bar, UINT id, const QString& text) {
    auto* label = new QLabel(text, &bar);
    label->setObjectName(QStringLiteral("pane%1").arg(id));
    label->setAccessibleName(id == ID_SEPARATOR ? QStringLiteral("Message") : text);
    return label;
}

} // namespace

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    auto* window = frame ? dynamic_cast<QMainWindow*>(frame->GetSafeWidget()) : nullptr;
    if (!window)
        return FALSE;
    auto* bar = new StatusBarWidget(this, window);
    bar->setObjectName(QStringLiteral("statusBar%1").arg(id));
    window->setStatusBar(bar);
    return AttachToFrame(parent, bar, style, id);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
    auto* bar = static_cast<QStatusBar*>(GetSafeWidget());
    if (!bar)
        return FALSE;
    for (const UINT id : std::span(ids, static_cast<size_t>(count))) {
        const UINT textId = id == ID_SEPARATOR ? AFX_IDS_IDLEMESSAGE : id;
        const char* text = AfxFindString(textId);
        if (!text)
            return FALSE;
        if (id == ID_SEPARATOR) {
            m_panes.push_back({id, text, MakePane(*bar, id, ToQString(text))});
            bar->addWidget(m_panes.back().label, 1);
            continue;
        }
        QLabel* label = MakePane(*bar, id, QString());
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        const int margin = 2 * label->frameWidth() + label->fontMetrics().averageCharWidth();
        label->setFixedWidth(label->fontMetrics().horizontalAdvance(ToQString(text)) + margin);
        m_panes.push_back({id, text, label});
        bar->addPermanentWidget(label);
    }
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const {
    const Pane& pane = m_panes.at(index);
    const auto* bar = static_cast<const QStatusBar*>(GetSafeWidget());
    if (pane.id == ID_SEPARATOR && bar && !bar->currentMessage().isEmpty())
        return FromQString(bar->currentMessage());
    return FromQString(pane.label->text());
}

void CStatusBar::UpdateFromFrame(CFrameWnd& frame) {
    for (const Pane& pane : m_panes) {
        if (pane.id == ID_SEPARATOR)
            continue;
        CCmdUI state(pane.id);
        const bool on = frame.OnUpdateCmdUI(&state) && state.enabled();
        pane.label->setText(on ? ToQString(pane.text) : QString());
    }
}
