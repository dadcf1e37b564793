#pragma once
// Points, sizes and rectangles in integer device or logical units.

#include "object/AfxTypes.h"

struct CPoint {
    LONG x = 0;
    LONG y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    LONG cx = 0;
    LONG cy = 0;
    friend bool operator==(const CSize&, const CSize&) = default;
};

// A rectangle from (left, top) up to, but not including, (right, bottom).
struct CRect {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(LONG l, LONG t, LONG r, LONG b) : left(l), top(t), right(r), bottom(b) {}

    constexpr LONG Width() const { return right - left; }
    constexpr LONG Height() const { return bottom - top; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    // The smallest rectangle that holds both.
    constexpr CRect operator|(const CRect& other) const {
        return {left < other.left ? left : other.left, top < other.top ? top : other.top,
                right > other.right ? right : other.right,
                bottom > other.bottom ? bottom : other.bottom};
    }
    friend bool operator==(const CRect&, const CRect&) = default;
};
