/*
 * Loads a picture by resource number and, on the first request above a ratio of 1, looks once for
 * its denser copy.
 */
#include "gdi/CBitmap.h"

#include "resource/Resources.h"

#include <QImage>

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

namespace {

QString DoublePath(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    return dot < 0 ? path + "@2x" : path.left(dot) + "@2x" + path.mid(dot);
}

} // namespace

BOOL CBitmap::LoadBitmap(UINT resourceId) {
    const char* path = AfxFindBitmapPath(resourceId);
    if (!path)
        return FALSE;
    auto image = std::make_unique<QImage>(QString::fromUtf8(path));
    if (image->isNull())
        return FALSE;
    // Reached only after a good load, so a failed call keeps the earlier picture. The denser copy
    // belonged to that one and is forgotten.
    m_image = std::move(image);
    m_doublePath = DoublePath(QString::fromUtf8(path));
    m_doubleImage.reset();
    m_doubleLooked = false;
    return TRUE;
}

const QImage* CBitmap::GetImageForScale(qreal devicePixelRatio) const {
    if (devicePixelRatio <= 1 || !m_image)
        return m_image.get();
    if (!m_doubleLooked) {
        // Set before the attempt, so an absent copy is not sought at every paint.
        m_doubleLooked = true;
        auto doubled = std::make_unique<QImage>(m_doublePath);
        doubled->setDevicePixelRatio(2);
        // Sizes count pixels whatever the ratio: 16 by 16 needs 32 by 32. A copy that failed to
        // load does not match.
        if (doubled->size() == m_image->size() * 2)
            m_doubleImage = std::move(doubled);
    }
    return m_doubleImage ? m_doubleImage.get() : m_image.get();
}
