/*
 * Turns a LOGFONT into a QFont sized in pixels for one device's resolution. The new font replaces
 * the held one only at the end, so a refused description leaves the earlier font in place.
 */
#include "gdi/CFont.h"

#include "gdi/CDC.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)

CFont::CFont() = default;
CFont::~CFont() = default;

namespace {

int ScreenDotsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

} // namespace

BOOL CFont::CreatePointFontIndirect(const LOGFONT* logFont, CDC* dc) {
    if (!logFont || logFont->lfHeight <= 0)
        return FALSE;
    const int dotsPerInch = dc ? dc->GetDeviceCaps(LOGPIXELSY) : ScreenDotsPerInch();
    // Tenths of a point over 720 tenths to the inch: 120 at 96 dots per inch gives 16. The
    // division drops any fraction.
    const int pixels = logFont->lfHeight * dotsPerInch / 720;
    // Also refuses a dc with no device, whose resolution reads as 0.
    if (pixels <= 0)
        return FALSE;

    // The name may fill the array without a closing null, so its length is capped at LF_FACESIZE.
    QFont font = logFont->lfFaceName[0]
                     ? QFont(QString::fromLocal8Bit(logFont->lfFaceName,
                                                    qstrnlen(logFont->lfFaceName, LF_FACESIZE)))
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixels);
    // Zero or less keeps the face's own weight; larger values are held to 1000.
    if (logFont->lfWeight > 0)
        font.setWeight(QFont::Weight(qBound(1, int(logFont->lfWeight), 1000)));
    font.setItalic(logFont->lfItalic != 0);
    font.setUnderline(logFont->lfUnderline != 0);
    font.setStrikeOut(logFont->lfStrikeOut != 0);
    m_font = std::make_unique<QFont>(font);
    return TRUE;
}
