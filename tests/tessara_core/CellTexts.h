#pragma once

// Builds cell file texts for the tests: a sequence of integers laid out in one of the ways the
// reader must treat alike.

#include "Cell.h"
#include "CellFileProblem.h"
#include "object/OutsideText.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The problems in English, as the tools and the terminal read them.
inline std::vector<std::string> Described(const std::vector<CellFileProblem>& problems) {
    std::vector<std::string> texts;
    for (const CellFileProblem& problem : problems)
        texts.push_back(AfxTerminalText(Describe(problem)));
    return texts;
}

inline constexpr int kMatrixIntegers = kCellCount * (kCellCount + 1) / 2;
inline constexpr int kHomeIntegers = 2 * kCellCount;

enum class Layout { OneLine, OnePerLine, RowPerLine, PointPerLine };

// Joins the integers; RowPerLine puts row i of a lower triangle (i integers) on line i.
inline std::string LayOut(const std::vector<std::string>& tokens, Layout layout) {
    std::string text;
    int row = 1;
    int inRow = 0;
    for (const std::string& token : tokens) {
        text += token;
        ++inRow;
        bool endOfLine = layout == Layout::OnePerLine ||
                         (layout == Layout::RowPerLine && inRow == row) ||
                         (layout == Layout::PointPerLine && inRow == 2);
        if (endOfLine) {
            text += '\n';
            inRow = 0;
            row += layout == Layout::RowPerLine ? 1 : 0;
        } else {
            text += ' ';
        }
    }
    return text;
}

inline std::vector<std::string> Tokens(const std::vector<std::int64_t>& values) {
    std::vector<std::string> tokens;
    for (std::int64_t value : values)
        tokens.push_back(std::to_string(value));
    return tokens;
}

// Position n (from 0) of a lower triangle read row by row, as cell i's entry j.
struct TrianglePosition {
    int i;
    int j;
};

inline TrianglePosition PositionOf(int n) {
    int i = 1;
    while (n >= i) {
        n -= i;
        ++i;
    }
    return {i, n + 1};
}

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
