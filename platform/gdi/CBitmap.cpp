#include "gdi/CBitmap.h"

#include "resource/Resources.h"

#include <QImage>

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

BOOL CBitmap::LoadBitmap(UINT resourceId) {
    const char* path = AfxFindBitmapPath(resourceId);
    if (!path)
        return FALSE;
    auto image = std::make_unique<QImage>(QString::fromUtf8(path));
    if (image->isNull())
        return FALSE;
    m_image = std::move(image);
    return TRUE;
}
