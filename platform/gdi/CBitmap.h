#pragma once
// A picture, loaded from a bitmap resource by number.

#include "gdi/CGdiObject.h"
#include "object/CRect.h"

#include <memory>

class QImage;

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)

public:
    CBitmap();
    ~CBitmap() override;

    BOOL LoadBitmap(UINT resourceId); // false when the program has no such bitmap

    QImage* GetImage() const { return m_image.get(); } // null until loaded

private:
    std::unique_ptr<QImage> m_image;
};
