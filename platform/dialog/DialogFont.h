#pragma once
// Internal: a dialog template's font, and the dialog base units it gives: the average width of
// its letters and its character height, in pixels. A horizontal dialog unit is a quarter of the
// average width, a vertical one an eighth of the height.

#include <QFont>
#include <QSize>

// "MS Shell Dlg" and "MS Sans Serif" stand for the system's default sans-serif font.
QFont DialogFont(const char* faceName, int pointSize);
QSize DialogBaseUnits(const QFont& font);
int DialogUnitsToPixels(int units, int baseUnit, int unitsPerBase); // rounded like MulDiv
