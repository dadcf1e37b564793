#include "window/CToolBar.h"

#include "resource/Resources.h"
#include "window/CFrameWnd.h"
#include "window/PixelArtIcon.h"
#include "window/ToolBarWidget.h"
#include "window/WindowBinding.h"

#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QMainWindow>
#include <QToolBar>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {

Qt::ToolBarArea AreaOf(DWORD style) {
    if (style & CBRS_ALIGN_BOTTOM)
        return Qt::BottomToolBarArea;
    if (style & CBRS_ALIGN_LEFT)
        return Qt::LeftToolBarArea;
    if (style & CBRS_ALIGN_RIGHT)
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

Qt::ToolBarAreas AreasOf(DWORD dockStyle) {
    Qt::ToolBarAreas areas;
    for (DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
        if (dockStyle & side)
            areas |= AreaOf(side);
    }
    return areas;
}

// One button's image; the bitmap's light gray is the button face and shows through.
QImage ButtonImage(const QImage& strip, int index, int width, int height) {
    QImage image =
        strip.copy(index * width, 0, width, height).convertToFormat(QImage::Format_ARGB32);
    const QRgb face = qRgb(192, 192, 192);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == face)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return image;
}

} // namespace

BOOL CToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, const CRect&, UINT id) {
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    auto* window = frame ? dynamic_cast<QMainWindow*>(frame->GetSafeWidget()) : nullptr;
    if (!window)
        return FALSE;
    auto* bar = new ToolBarWidget(this, window, AreaOf(style));
    bar->setObjectName(QStringLiteral("toolBar%1").arg(id));
    bar->setWindowTitle(QCoreApplication::translate("ToolBar", "Toolbar"));
    bar->setMovable((style & CBRS_GRIPPER) != 0);
    bar->setFloatable(false);
    bar->setAllowedAreas(AreaOf(style));
    window->addToolBar(AreaOf(style), bar);
    return AttachToFrame(parent, bar, style, id);
}

BOOL CToolBar::LoadToolBar(UINT resourceId) {
    auto* bar = static_cast<QToolBar*>(GetSafeWidget());
    auto* frame = dynamic_cast<CFrameWnd*>(WindowBinding::OwnerOf(bar ? bar->window() : nullptr));
    const ToolBarResource* resource = AfxFindToolBar(resourceId);
    const char* bitmapPath = AfxFindBitmapPath(resourceId);
    const QImage strip(bitmapPath ? QString::fromUtf8(bitmapPath) : QString());
    if (!frame || !resource || strip.isNull())
        return FALSE;
    bar->setIconSize(QSize(resource->buttonWidth, resource->buttonHeight));
    int image = 0;
    for (UINT id : resource->items) {
        if (id == ID_SEPARATOR) {
            bar->addSeparator();
            continue;
        }
        QAction* action = frame->GetCommandAction(id);
        action->setIcon(PixelArtIcon(
            ButtonImage(strip, image++, resource->buttonWidth, resource->buttonHeight)));
        bar->addAction(action);
    }
    return TRUE;
}

int CToolBar::GetCount() const {
    const QWidget* bar = GetSafeWidget();
    return bar ? static_cast<int>(bar->actions().size()) : 0;
}

UINT CToolBar::GetItemID(int index) const {
    const QAction* action = GetSafeWidget()->actions().at(index);
    return action->isSeparator() ? ID_SEPARATOR : action->data().toUInt();
}

void CToolBar::OnDockStyleChanged() {
    auto* bar = static_cast<QToolBar*>(GetSafeWidget());
    if (!bar)
        return;
    const Qt::ToolBarAreas areas = AreasOf(GetDockStyle());
    bar->setAllowedAreas(areas ? areas : Qt::ToolBarAreas(AreaOf(GetBarStyle())));
    bar->setFloatable(areas != 0);
}
