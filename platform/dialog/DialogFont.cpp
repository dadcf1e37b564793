/*
 * Picks a template's font and turns dialog units into pixels by that font's metrics.
 */
#include "dialog/DialogFont.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <cmath>
#include <cstring>

QFont DialogFont(const char* faceName, int pointSize) {
    const bool systemFace = !faceName || !*faceName || std::strcmp(faceName, "MS Shell Dlg") == 0 ||
                            std::strcmp(faceName, "MS Shell Dlg 2") == 0 ||
                            std::strcmp(faceName, "MS Sans Serif") == 0;
    QFont font = systemFace ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                            : QFont(QString::fromUtf8(faceName));
    // Without a positive size the font keeps its own.
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

QSize DialogBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Half the width of a letter pair, rounded up: 390 pixels give 390 / 26 = 15, and (15 + 1) / 2
    // = 8.
    return {(alphabetWidth / 26 + 1) / 2, metrics.height()};
}

int DialogUnitsToPixels(int units, int baseUnit, int unitsPerBase) {
    // Halves round away from zero: 2 units at base 7 over 4 are 3.5, so 4 pixels.
    return static_cast<int>(
        std::lround(static_cast<double>(units) * baseUnit / static_cast<double>(unitsPerBase)));
}
