#pragma once
// A device context: where drawing goes, whether a window, a picture in memory, a printed page
// or a preview. Programs draw through it the same way on every device. It starts with black
// text on an opaque white background, the default font, and one logical unit per device pixel
// with y growing downwards; a text's position is its top-left corner.

#include "gdi/CGdiObject.h"
#include "object/CRect.h"
#include "object/CString.h"
#include "window/ShownContent.h"

#include <functional>
#include <memory>
#include <vector>

class CBitmap;
class CFont;
class QFont;
class QPainter;
class QPaintDevice;

// GetDeviceCaps indices.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

class CDC : public CObject {
    DECLARE_DYNAMIC(CDC)

public:
    CDC();
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Makes this a memory device context; a bitmap selected into it is what it holds.
    BOOL CreateCompatibleDC(CDC* dc);

    CFont* SelectObject(CFont* font);       // returns the font selected before, or null
    CBitmap* SelectObject(CBitmap* bitmap); // memory device contexts only

    virtual BOOL TextOut(int x, int y, const CString& text);
    CSize GetTextExtent(const CString& text) const; // in the selected font
    // Copies width by height pixels from source at (xSource, ySource) to (x, y). SRCCOPY only.
    virtual BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                        DWORD rasterOperation);

    COLORREF SetTextColor(COLORREF color); // returns the colour before
    COLORREF GetTextColor() const { return m_textColor; }
    int GetDeviceCaps(int index) const;

    BOOL IsPrinting() const { return m_bPrinting; }
    BOOL m_bPrinting = FALSE;

    // For the layer: draw on device (a widget, picture or printer) from now on.
    void AttachDevice(QPaintDevice* device);
    void DetachDevice();
    QPainter* GetPainter(); // null when there is nothing to draw on
    // For the layer: keeps every text drawn from now on, where it lands, for assistive tools.
    void RecordTexts() { m_recording = true; }
    const std::vector<ShownText>& RecordedTexts() const { return m_recorded; }
    // For the layer: from now on each drawing is kept instead of drawn, so that a page can be
    // measured before it is drawn. DeferredExtent is where what was kept lands; PlayDeferred
    // draws it through the painter's transform as it is then, and drawing is direct again.
    void DeferDrawing();
    CRect DeferredExtent() const { return m_deferredExtent; }
    void PlayDeferred();

protected:
    CBitmap* m_bitmap = nullptr; // for a memory device context

private:
    void ApplyFont();
    void Defer(const CRect& box, std::function<void(QPainter&)> draw);
    QFont CurrentFont() const;

    QPaintDevice* m_device = nullptr;
    std::unique_ptr<QPainter> m_painter;
    CFont* m_font = nullptr;
    bool m_memory = false;
    COLORREF m_textColor = RGB(0, 0, 0);
    bool m_recording = false;
    std::vector<ShownText> m_recorded;
    bool m_deferring = false;
    std::vector<std::function<void(QPainter&)>> m_deferred;
    CRect m_deferredExtent;
};
