#pragma once
// A font made from a LOGFONT description.

#include "gdi/CGdiObject.h"

#include <memory>

class CDC;
class QFont;

inline constexpr int LF_FACESIZE = 32;

struct LOGFONT {
    LONG lfHeight;
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)

public:
    CFont();
    ~CFont() override;

    // lfHeight is in tenths of a point; the font's character height becomes
    // lfHeight * dots per inch / 720 pixels, for dc's device or, without one, the screen.
    // An empty face name takes the system's default face.
    BOOL CreatePointFontIndirect(const LOGFONT* logFont, CDC* dc = nullptr);

    const QFont* GetQFont() const { return m_font.get(); } // null until created

private:
    std::unique_ptr<QFont> m_font;
};
