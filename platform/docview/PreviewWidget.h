#pragma once
// Internal: print preview inside a frame, in place of its view: the preview bar above the
// pages, which the view draws through its own printing (CView::PrintPages). While it shows, the
// frame's toolbars are hidden, its menu bar is disabled and its accelerators wait, so the bar
// and its keys are the way on: the keyboard starts on the bar's first button, and Alt with a
// letter presses the bar's buttons, not the disabled menu bar's menus. Close gives the place back
// to the view, brings the bars and accelerators back and deletes the preview. The number of
// pages shown side by side becomes the application's choice for later previews.

#include "object/AfxTypes.h"

#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class CPrintInfo;
class CView;
class FrameWidget;
class PrintPreviewBar;
class QAction;
class QPrinter;
class QPrintPreviewWidget;
class QToolBar;

class PreviewWidget : public QWidget {
public:
    // Shows view's pages on printer's paper over frame's client area; info comes from the
    // view's OnPreparePrinting. The preview belongs to the frame's window.
    static PreviewWidget* Open(CView& view, FrameWidget& frame, QPrinter& printer,
                               std::unique_ptr<CPrintInfo> info);
    ~PreviewWidget() override;

    PrintPreviewBar& Bar() const { return *m_bar; }
    QPrintPreviewWidget& Pages() const { return *m_pages; }
    void Close(); // the view shows again; the preview is deleted once control returns

private:
    PreviewWidget(CView& view, FrameWidget& frame, QPrinter& printer,
                  std::unique_ptr<CPrintInfo> info);
    void OnCommand(UINT id);
    void ShowPages(int pages); // one page, or two side by side
    void Zoom(int steps);      // in (1) or out (-1) from fitting the whole page
    void UpdateButtons();
    void HideFrameBars();
    void RestoreFrameBars();
    void SuspendFrameShortcuts();
    void RestoreFrameShortcuts();

    CView& m_view;
    QPointer<QWidget> m_viewWidget; // to tell whether the view is still there
    FrameWidget& m_frame;
    std::unique_ptr<CPrintInfo> m_info;
    PrintPreviewBar* m_bar;
    QPrintPreviewWidget* m_pages;
    int m_pagesShown = 1;
    int m_zoomLevel = 0; // 0 fits the page in view; each level doubles it
    double m_fitFactor = 1.0;
    bool m_closing = false;
    std::vector<QPointer<QToolBar>> m_hiddenBars;
    std::vector<std::pair<QPointer<QAction>, QList<QKeySequence>>> m_suspendedShortcuts;
};
