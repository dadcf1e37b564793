#include "gdi/CDC.h"

#include "gdi/CBitmap.h"
#include "gdi/CFont.h"
#include "object/QtText.h"

#include <QApplication>
#include <QCache>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <limits>

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

QColor ToQColor(COLORREF color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

struct LaidOutText {
    QFont font;
    QStaticText text;
};

// Laying a text out is most of what drawing it costs, and windows draw the same texts on every
// paint, so the layouts of the texts drawn lately are kept, each for the font it was made for.
// A copy is handed out, which shares the layout: the cache may drop its entry at the next call.
QStaticText LaidOut(const QString& text, const QFont& font) {
    static QCache<QString, LaidOutText> cache(4096);
    LaidOutText* entry = cache.object(text);
    if (!entry || entry->font != font) {
        entry = new LaidOutText{font, QStaticText(text)};
        entry->text.setTextFormat(Qt::PlainText);
        entry->text.prepare(QTransform(), font);
        cache.insert(text, entry);
    }
    return entry->text;
}

// Whether a box at (x, y) of the given size reaches into the part of the device the painter can
// draw on. In double, which holds every int sum exactly: positions near the ends of int must not
// overflow, and a box that wraps around would erase a band of what is drawn.
bool ReachesDevice(const QPainter& painter, int x, int y, int width, int height) {
    const QPaintDevice* device = painter.device();
    const QRectF visible = painter.worldTransform().inverted().mapRect(
        QRectF(0, 0, device->width(), device->height()));
    const double left = x;
    const double top = y;
    return left < visible.right() && left + width > visible.left() && top < visible.bottom() &&
           top + height > visible.top();
}

// Where a text lands, kept within int at the far ends of the coordinates.
CRect Box(int x, int y, int width, int height) {
    const auto end = [](int start, int length) {
        return static_cast<LONG>(std::min<long long>(std::numeric_limits<int>::max(),
                                                     static_cast<long long>(start) + length));
    };
    return CRect(x, y, end(x, width), end(y, height));
}

} // namespace

CDC::CDC() = default;

CDC::~CDC() {
    DetachDevice();
}

void CDC::AttachDevice(QPaintDevice* device) {
    DetachDevice();
    m_device = device;
}

void CDC::DetachDevice() {
    m_painter.reset();
    m_device = nullptr;
}

QPainter* CDC::GetPainter() {
    if (!m_painter && m_device) {
        m_painter = std::make_unique<QPainter>(m_device);
        if (!m_painter->isActive()) {
            m_painter.reset();
            return nullptr;
        }
        ApplyFont();
    }
    return m_painter.get();
}

QFont CDC::CurrentFont() const {
    const QFont* font = m_font ? m_font->GetQFont() : nullptr;
    return font ? *font : QApplication::font();
}

void CDC::ApplyFont() {
    if (m_painter)
        m_painter->setFont(CurrentFont());
}

BOOL CDC::CreateCompatibleDC(CDC*) {
    DetachDevice();
    m_memory = true;
    return TRUE;
}

CFont* CDC::SelectObject(CFont* font) {
    CFont* previous = m_font;
    m_font = font;
    ApplyFont();
    return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    if (!m_memory)
        return nullptr;
    CBitmap* previous = m_bitmap;
    m_bitmap = bitmap;
    DetachDevice();
    m_device = bitmap ? bitmap->GetImage() : nullptr;
    return previous;
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    QPainter* painter = GetPainter();
    if (!painter)
        return FALSE;
    const QStaticText laidOut = LaidOut(ToQString(text), painter->font());
    const QFontMetrics metrics = painter->fontMetrics();
    const int width = qRound(laidOut.size().width());
    const CRect box = Box(x, y, width, metrics.height());
    if (m_recording && !text.IsEmpty())
        m_recorded.push_back({text, box});
    // On the baseline that drawText(x, y + ascent) would use.
    // In qreal: a text far down must not overflow int.
    const qreal top =
        static_cast<qreal>(y) + metrics.ascent() - QFontMetricsF(painter->font()).ascent();
    const QColor color = ToQColor(m_textColor);
    const auto draw = [x, y, width, height = metrics.height(), top, laidOut, font = painter->font(),
                       color](QPainter& on) {
        // Far outside, nothing is drawn; inside, x and y are near the device and sums stay
        // small.
        if (!ReachesDevice(on, x, y, width, height))
            return;
        // Text is drawn on an opaque white background, as a device context starts.
        on.setFont(font);
        on.fillRect(QRect(x, y, width, height), Qt::white);
        on.setPen(color);
        on.drawStaticText(QPointF(x, top), laidOut);
    };
    if (m_deferring)
        Defer(box, draw);
    else
        draw(*painter);
    return TRUE;
}

CSize CDC::GetTextExtent(const CString& text) const {
    const QFontMetrics metrics(CurrentFont(), m_device);
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                 DWORD rasterOperation) {
    if (rasterOperation != SRCCOPY || !source || !source->m_bitmap || !source->m_bitmap->GetImage())
        return FALSE;
    QPainter* painter = GetPainter();
    if (!painter)
        return FALSE;
    // On a high-DPI screen the picture's denser copy gives every device pixel its own.
    const qreal scale = painter->device()->devicePixelRatioF();
    const QImage image = *source->m_bitmap->GetImageForScale(scale);
    const auto draw = [=](QPainter& on) {
        const qreal density = image.devicePixelRatio();
        on.save();
        on.setRenderHint(QPainter::SmoothPixmapTransform,
                         !qFuzzyCompare(scale, density) || on.transform().isScaling());
        on.drawImage(
            QRectF(x, y, width, height), image,
            QRectF(xSource * density, ySource * density, width * density, height * density));
        on.restore();
    };
    if (m_deferring)
        Defer(Box(x, y, width, height), draw);
    else
        draw(*painter);
    return TRUE;
}

void CDC::DeferDrawing() {
    m_deferring = true;
    m_deferred.clear();
    m_deferredExtent = CRect();
}

void CDC::Defer(const CRect& box, std::function<void(QPainter&)> draw) {
    m_deferredExtent = m_deferred.empty() ? box : m_deferredExtent | box;
    m_deferred.push_back(std::move(draw));
}

void CDC::PlayDeferred() {
    m_deferring = false;
    QPainter* painter = GetPainter();
    const std::vector<std::function<void(QPainter&)>> deferred = std::move(m_deferred);
    m_deferred.clear();
    if (!painter)
        return;
    for (const auto& draw : deferred)
        draw(*painter);
    ApplyFont();
}

COLORREF CDC::SetTextColor(COLORREF color) {
    return std::exchange(m_textColor, color);
}
int CDC::GetDeviceCaps(int index) const {
    if (!m_device)
        return 0;
    switch (index) {
    case HORZRES:
        return m_device->width();
    case VERTRES:
        return m_device->height();
    case LOGPIXELSX:
        return m_device->logicalDpiX();
    case LOGPIXELSY:
        return m_device->logicalDpiY();
    default:
        return 0;
    }
}
