#include "window/PixelArtIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

class PixelArtIconEngine : public QIconEngine {
public:
    explicit PixelArtIconEngine(QImage image) : m_image(std::move(image)) {}

    QIconEngine* clone() const override { return new PixelArtIconEngine(m_image); }
    QSize actualSize(const QSize&, QIcon::Mode, QIcon::State) override { return m_image.size(); }
    bool isNull() override { return m_image.isNull(); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize&, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const int factor = std::max(1, static_cast<int>(std::ceil(scale - 0.01)));
        QPixmap pixmap = QPixmap::fromImage(
            m_image.scaled(m_image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        pixmap.setDevicePixelRatio(factor);
        if (mode == QIcon::Normal || !qApp)
            return pixmap;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
        painter->restore();
    }

private:
    QImage m_image;
};

} // namespace

QIcon PixelArtIcon(const QImage& image) {
    return QIcon(new PixelArtIconEngine(image));
}
