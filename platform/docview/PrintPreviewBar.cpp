/*
 * Builds the preview's row of text buttons from one table and turns a click or key press into a
 * call of the handler with the button's number. The constructor makes an action for each table
 * row, gives it its key and then labels the page button. The actions stay in a map by number,
 * where relabelling and outside callers find them.
 */
#include "docview/PrintPreviewBar.h"

#include "object/AfxRes.h"
#include "object/QtText.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"

#include <QAction>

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

} // namespace

PrintPreviewBar::PrintPreviewBar(std::function<void(UINT)> onCommand, QWidget* parent)
    : QToolBar(parent), m_onCommand(std::move(onCommand)) {
    setObjectName(QStringLiteral("printPreviewBar"));
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const PreviewButton& button : kButtons) {
        AddButton(button.id);
        // Key_unknown marks a button that works by click alone.
        if (button.key != Qt::Key_unknown)
            Action(button.id)->setShortcut(button.key);
    }
    // Must follow the loop, since ShowPageCount uses the page button's action without a null
    // check. It also replaces the whole two-line string AddButton put there.
    ShowPageCount(1);
}

void PrintPreviewBar::AddButton(UINT id) {
    auto* action = addAction(Translated(kStringContext, AfxFindString(id)));
    action->setObjectName(QStringLiteral("preview%1").arg(id));
    // The keys work anywhere in the preview, which adds the actions to itself.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, [this, id] { m_onCommand(id); });
    m_actions.emplace(id, action);
}

QAction* PrintPreviewBar::Action(UINT id) const {
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

void PrintPreviewBar::ShowPageCount(int pages) {
    Action(AFX_ID_PREVIEW_NUMPAGE)->setText(PageButtonText(pages));
}
