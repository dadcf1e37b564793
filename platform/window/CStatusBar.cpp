#include "window/CStatusBar.h"

#include "object/QtText.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"
#include "window/CFrameWnd.h"
#include "window/ValueLabel.h"
#include "window/WindowBinding.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QStatusTipEvent>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

// Prompts go into the message pane itself, so it always holds what the user sees: the prompt
// of the item under the mouse, else the idle text.
class StatusBarWidget : public QStatusBar, public WindowBinding {
public:
    StatusBarWidget(CWnd* owner, QMainWindow* window) : QStatusBar(window), WindowBinding(owner) {
        window->installEventFilter(this);
    }

    void SetMessagePane(QLabel* pane, const QString& idleText) {
        m_messagePane = pane;
        m_idleText = idleText;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::StatusTip || !m_messagePane)
            return QStatusBar::eventFilter(watched, event);
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        SetLabelText(*m_messagePane, tip.isEmpty() ? m_idleText : tip);
        return true;
    }

private:
    QLabel* m_messagePane = nullptr;
    QString m_idleText;
};

// The message pane is named by what it shows; an indicator by its text, shown or not.
QLabel* MakePane(QStatusBar& bar, UINT id, const QString& text) {
    auto* label = new ValueLabel(id == ID_SEPARATOR ? text : QString(), &bar);
    label->setObjectName(QStringLiteral("pane%1").arg(id));
    if (id != ID_SEPARATOR)
        label->setAccessibleName(text);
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
    auto* bar = static_cast<StatusBarWidget*>(GetSafeWidget());
    if (!bar)
        return FALSE;
    for (const UINT id : std::span(ids, static_cast<size_t>(count))) {
        const UINT textId = id == ID_SEPARATOR ? AFX_IDS_IDLEMESSAGE : id;
        const char* found = AfxFindString(textId);
        if (!found)
            return FALSE;
        const QString text = Translated(kStringContext, found);
        QLabel* label = MakePane(*bar, id, text);
        if (id == ID_SEPARATOR) {
            m_panes.push_back({id, FromQString(text), label});
            bar->addWidget(label, 1);
            bar->SetMessagePane(label, text);
            continue;
        }
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        const int margin = 2 * label->frameWidth() + label->fontMetrics().averageCharWidth();
        label->setFixedWidth(label->fontMetrics().horizontalAdvance(text) + margin);
        m_panes.push_back({id, FromQString(text), label});
        bar->addPermanentWidget(label);
    }
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const {
    return FromQString(m_panes.at(index).label->text());
}

void CStatusBar::UpdateFromFrame(CFrameWnd& frame) {
    for (const Pane& pane : m_panes) {
        if (pane.id == ID_SEPARATOR)
            continue;
        CCmdUI state(pane.id);
        const bool on = frame.OnUpdateCmdUI(&state) && state.enabled();
        SetLabelText(*pane.label, on ? ToQString(pane.text) : QString());
    }
}
