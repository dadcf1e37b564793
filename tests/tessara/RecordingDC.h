#pragma once
// A device context that draws nothing and remembers every text and picture copy asked of it,
// with where it went and in which colour.

#include "gdi/CDC.h"

#include <ostream>
#include <string>
#include <vector>

struct DrawnText {
    int x;
    int y;
    std::string text;
    COLORREF color;
    friend bool operator==(const DrawnText&, const DrawnText&) = default;
    friend std::ostream& operator<<(std::ostream& out, const DrawnText& t) {
        return out << '"' << t.text << "\" at (" << t.x << ", " << t.y << ") colour " << std::hex
                   << t.color << std::dec;
    }
};

struct Blit {
    int x, y, width, height;
    int xSource, ySource;
    DWORD rasterOperation;
    friend bool operator==(const Blit&, const Blit&) = default;
};

class RecordingDC : public CDC {
public:
    using CDC::TextOut;
    BOOL TextOut(int x, int y, const CString& text) override {
        texts.push_back({x, y, text.str(), GetTextColor()});
        return TRUE;
    }
    BOOL BitBlt(int x, int y, int width, int height, CDC*, int xSource, int ySource,
                DWORD rasterOperation) override {
        blits.push_back({x, y, width, height, xSource, ySource, rasterOperation});
        return TRUE;
    }

    std::vector<DrawnText> texts;
    std::vector<Blit> blits;
};
