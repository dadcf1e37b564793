/*
 * Covers a frame's client area with a paged preview and undoes every change to the frame on
 * closing. Opening builds the widget first, then changes the frame, saving which toolbars and
 * shortcuts it took away; Close puts back exactly those. Bar commands arrive at one dispatcher,
 * which moves, zooms or closes and then refreshes the buttons. The page widget asks for drawing
 * through a signal, which is passed to the view with the print information held here.
 */
#include "docview/PreviewWidget.h"

#include "app/CWinApp.h"
#include "docview/CView.h"
#include "docview/PrintPreviewBar.h"
#include "object/AfxRes.h"
#include "print/CPrintInfo.h"
#include "window/CFrameWnd.h"
#include "window/FrameWidget.h"

#include <QAction>
#include <QMenuBar>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Level 2 is four times the fitted size, since each level doubles it.
constexpr int kMaxZoomLevel = 2;
}

PreviewWidget* PreviewWidget::Open(CView& view, FrameWidget& frame, QPrinter& printer,
                                   std::unique_ptr<CPrintInfo> info) {
    auto* preview = new PreviewWidget(view, frame, printer, std::move(info));
    preview->HideFrameBars();
    preview->SuspendFrameShortcuts();
    frame.SetCover(preview);
    preview->m_bar->FocusFirstButton();
    return preview;
}

PreviewWidget::PreviewWidget(CView& view, FrameWidget& frame, QPrinter& printer,
                             std::unique_ptr<CPrintInfo> info)
    : QWidget(&frame), m_view(view), m_viewWidget(view.GetSafeWidget()), m_frame(frame),
      m_info(std::move(info)), m_bar(new PrintPreviewBar([this](UINT id) { OnCommand(id); }, this)),
      m_pages(new QPrintPreviewWidget(&printer, this)) {
    setObjectName(QStringLiteral("printPreview"));
    m_pages->setObjectName(QStringLiteral("printPreviewPages"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_pages);
    addActions(m_bar->actions());

    // The view deletes itself with its window, so the tracked window pointer is checked before the
    // plain reference to the view is used.
    connect(m_pages, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* pages) {
        if (m_viewWidget)
            m_view.PrintPages(*pages, *m_info);
    });
    connect(m_pages, &QPrintPreviewWidget::previewChanged, this, &PreviewWidget::UpdateButtons);
    m_pages->fitInView();
    ShowPages(m_info->m_nNumPreviewPages == 2 ? 2 : 1);
}

// Defined here, where CPrintInfo is complete, as its unique_ptr needs. Destruction alone does not
// restore the frame; Close does.
PreviewWidget::~PreviewWidget() = default;

void PreviewWidget::Close() {
    // A second call before the deferred deletion must not touch the frame's cover again.
    if (std::exchange(m_closing, true))
        return;
    m_frame.SetCover(nullptr);
    RestoreFrameBars();
    RestoreFrameShortcuts();
    if (m_viewWidget)
        m_viewWidget->setFocus();
    deleteLater(); // a button of the preview may be what called
}

void PreviewWidget::OnCommand(UINT id) {
    switch (id) {
    case AFX_ID_PREVIEW_PRINT: {
        Close();
        // Printing starts once the preview has gone, as if chosen from the frame's menu.
        FrameWidget* frame = &m_frame;
        // Captures the frame, not the preview, which may be deleted by then. With the frame as
        // context, the call is dropped if the frame goes first.
        QTimer::singleShot(0, frame, [frame] {
            if (auto* owner = dynamic_cast<CFrameWnd*>(WindowBinding::OwnerOf(frame)))
                owner->OnCmdMsg(ID_FILE_PRINT);
        });
        break;
    }
    case AFX_ID_PREVIEW_NEXT:
        m_pages->setCurrentPage(m_pages->currentPage() + m_pagesShown);
        break;
    case AFX_ID_PREVIEW_PREV:
        // With two pages shown at page 2, 2 - 2 gives 0, which is raised to page 1.
        m_pages->setCurrentPage(std::max(1, m_pages->currentPage() - m_pagesShown));
        break;
    case AFX_ID_PREVIEW_NUMPAGE:
        // Swaps the count: 3 - 1 is 2, and 3 - 2 is 1.
        ShowPages(3 - m_pagesShown);
        if (CWinApp* app = AfxGetApp())
            app->m_nNumPreviewPages = m_pagesShown;
        break;
    case AFX_ID_PREVIEW_ZOOMIN:
        Zoom(1);
        break;
    case AFX_ID_PREVIEW_ZOOMOUT:
        Zoom(-1);
        break;
    case AFX_ID_PREVIEW_CLOSE:
        Close();
        break;
    default:
        break;
    }
    // Still valid after Close, which only schedules the deletion.
    UpdateButtons();
}

void PreviewWidget::ShowPages(int pages) {
    m_pagesShown = pages;
    m_pages->setViewMode(pages == 2 ? QPrintPreviewWidget::FacingPagesView
                                    : QPrintPreviewWidget::SinglePageView);
    if (m_zoomLevel == 0)
        m_pages->fitInView();
    m_bar->ShowPageCount(pages);
}

void PreviewWidget::Zoom(int steps) {
    // The fitted factor is read only while fitting, so zoomed levels keep one base: 0.4 becomes
    // 0.8, then 1.6.
    if (m_zoomLevel == 0)
        m_fitFactor = m_pages->zoomFactor();
    m_zoomLevel = std::clamp(m_zoomLevel + steps, 0, kMaxZoomLevel);
    if (m_zoomLevel == 0)
        m_pages->fitInView();
    else
        m_pages->setZoomFactor(m_fitFactor * (1 << m_zoomLevel));
}

void PreviewWidget::UpdateButtons() {
    const int page = m_pages->currentPage();
    // With five pages shown in twos, page 3 allows a step (3 + 2 = 5) and page 4 does not.
    m_bar->Action(AFX_ID_PREVIEW_NEXT)->setEnabled(page + m_pagesShown <= m_pages->pageCount());
    m_bar->Action(AFX_ID_PREVIEW_PREV)->setEnabled(page > 1);
    m_bar->Action(AFX_ID_PREVIEW_ZOOMIN)->setEnabled(m_zoomLevel < kMaxZoomLevel);
    m_bar->Action(AFX_ID_PREVIEW_ZOOMOUT)->setEnabled(m_zoomLevel > 0);
}

void PreviewWidget::HideFrameBars() {
    // Direct children only, so the preview's own bar, a child of the preview, is not hidden with
    // them.
    for (QToolBar* bar : m_frame.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        // Bars already hidden are not recorded, so they stay hidden after closing.
        if (!bar->isHidden()) {
            m_hiddenBars.emplace_back(bar);
            bar->hide();
        }
    }
    m_frame.menuBar()->setEnabled(false);
}

void PreviewWidget::RestoreFrameBars() {
    for (const QPointer<QToolBar>& bar : m_hiddenBars) {
        if (bar)
            bar->show();
    }
    m_hiddenBars.clear();
    m_frame.menuBar()->setEnabled(true);
}

// The frame's accelerators wait until the preview closes; meanwhile only the bar's keys act.
void PreviewWidget::SuspendFrameShortcuts() {
    for (QAction* action : m_frame.actions()) {
        if (!action->shortcuts().isEmpty()) {
            m_suspendedShortcuts.emplace_back(action, action->shortcuts());
            action->setShortcuts({});
        }
    }
}

void PreviewWidget::RestoreFrameShortcuts() {
    for (const auto& [action, shortcuts] : m_suspendedShortcuts) {
        // An action deleted during the preview leaves a null pointer here and is skipped.
        if (action)
            action->setShortcuts(shortcuts);
    }
    m_suspendedShortcuts.clear();
}
