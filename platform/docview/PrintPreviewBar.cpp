#include "docview/PrintPreviewBar.h"

#include "object/AfxRes.h"
#include "object/QtText.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// The buttons, left to right, with their keys.
struct PreviewButton {
    UINT id;
    Qt::Key key;
};

constexpr PreviewButton kButtons[] = {
    {AFX_ID_PREVIEW_PRINT, Qt::Key_unknown},  {AFX_ID_PREVIEW_NEXT, Qt::Key_PageDown},
    {AFX_ID_PREVIEW_PREV, Qt::Key_PageUp},    {AFX_ID_PREVIEW_NUMPAGE, Qt::Key_unknown},
    {AFX_ID_PREVIEW_ZOOMIN, Qt::Key_unknown}, {AFX_ID_PREVIEW_ZOOMOUT, Qt::Key_unknown},
    {AFX_ID_PREVIEW_CLOSE, Qt::Key_Escape},
};

// The page button's string holds its text in one-page view, then in two-page view.
QString PageButtonText(int pages) {
    // One page takes the string's first line and any other count the second; a string with no
    // second line gives an empty label.
    const int line = pages == 1 ? 0 : 1;
    return Translated(kStringContext, AfxFindString(AFX_ID_PREVIEW_NUMPAGE))
        .section('\n', line, line);
}

// A toolbar's button shows its action's icon text, which Qt makes from the text without the
// "&"; given the same text as icon text, the button underlines the letter and takes Alt with it.
void SetButtonText(QAction& action, const QString& text) {
    action.setText(text);
    action.setIconText(text);
}

bool IsReturn(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

PrintPreviewBar::PrintPreviewBar(std::function<void(UINT)> onCommand, QWidget* parent)
    : QToolBar(parent), m_onCommand(std::move(onCommand)) {
    setObjectName(QStringLiteral("printPreviewBar"));
    setWindowTitle(QCoreApplication::translate("PrintPreviewBar", "Print preview"));
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const PreviewButton& button : kButtons) {
        AddButton(button.id);
        if (button.key != Qt::Key_unknown)
            Action(button.id)->setShortcut(button.key);
    }
    ShowPageCount(1);
}

void PrintPreviewBar::AddButton(UINT id) {
    auto* action = addAction(QString());
    SetButtonText(*action, Translated(kStringContext, AfxFindString(id)));
    action->setObjectName(QStringLiteral("preview%1").arg(id));
    // The keys work anywhere in the preview, which adds the actions to itself.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, [this, id] { m_onCommand(id); });
    m_actions.emplace(id, action);
    // Qt's toolbar keeps its buttons out of the Tab chain; these are the preview's controls.
    QWidget* button = widgetForAction(action);
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(this);
}

QAction* PrintPreviewBar::Action(UINT id) const {
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

QWidget* PrintPreviewBar::Button(UINT id) const {
    QAction* action = Action(id);
    return action ? widgetForAction(action) : nullptr;
}

void PrintPreviewBar::ShowPageCount(int pages) {
    SetButtonText(*Action(AFX_ID_PREVIEW_NUMPAGE), PageButtonText(pages));
}

void PrintPreviewBar::FocusFirstButton() {
    for (const PreviewButton& button : kButtons) {
        QWidget* widget = Button(button.id);
        if (widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// Space presses a focused tool button already; Return and Enter press it as they press a
// dialog's focused button.
bool PrintPreviewBar::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || event->type() != QEvent::KeyPress || !IsReturn(*static_cast<QKeyEvent*>(event)))
        return QToolBar::eventFilter(watched, event);
    button->click();
    return true;
}
