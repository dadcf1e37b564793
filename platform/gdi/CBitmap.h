#pragma once
// A picture, loaded from a bitmap resource by number. A copy of the picture drawn for screens of
// twice the pixel density may sit beside it, named with "@2x" before the extension
// (":/tessara/cellmap@2x.bmp"); drawing on such a screen takes that copy, loaded when first
// asked for, so screens of normal density never pay for it.

#include "gdi/CGdiObject.h"
#include "object/CRect.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class QImage;

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)

public:
    CBitmap();
    ~CBitmap() override;

    BOOL LoadBitmap(UINT resourceId); // false when the program has no such bitmap

    QImage* GetImage() const { return m_image.get(); } // null until loaded
    // The copy to draw at this device pixel ratio: the denser one above 1 when there is one.
    const QImage* GetImageForScale(qreal devicePixelRatio) const;

private:
    std::unique_ptr<QImage> m_image;
    QString m_doublePath;                          // where the "@2x" copy would be
    mutable std::unique_ptr<QImage> m_doubleImage; // null when not asked for or not there
    mutable bool m_doubleLooked = false;
};
