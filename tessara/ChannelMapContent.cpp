#include "ChannelMapContent.h"

#include "ChannelMapLayout.h"
#include "ChannelMapTexts.h"
#include "gdi/CDC.h"

#include <algorithm>
#include <limits>

namespace {

// A text drawn at (x, y); a home point near the end of int keeps its box within it.
ShownText At(const CDC& dc, int x, int y, const CString& text) {
    const CSize size = dc.GetTextExtent(text);
    const auto end = [](int start, int length) {
        return static_cast<LONG>(std::min<long long>(std::numeric_limits<int>::max(),
                                                     static_cast<long long>(start) + length));
    };
    return {text, CRect(x, y, end(x, size.cx), end(y, size.cy))};
}

// Entry k of cell i's row of a relation, for i and k from 1 to 19, as the window draws it: line
// k, column i, each line and column named by its cell.
template <typename Entry>
ShownBlock Matrix(const CDC& dc, const CString& caption, int captionTop, int top,
                  std::span<const Cell, kTableSize> cells, Entry entry) {
    ShownBlock block{At(dc, kMatrixLeft, captionTop, caption), {}, {}, {}};
    for (int k = 1; k <= kCellCount; ++k) {
        block.rowHeaders.push_back(CellHeader(k));
        block.columnHeaders.push_back(CellHeader(k));
        std::vector<ShownText>& line = block.rows.emplace_back();
        for (int i = 1; i <= kCellCount; ++i)
            line.push_back(At(dc, kMatrixLeft + kColumnStep * (i - 1), top + kLineStep * (k - 1),
                              Number(entry(cells[i], k))));
    }
    return block;
}

} // namespace

ShownContent DescribeChannelMap(std::span<const Cell, kTableSize> cells,
                                const std::vector<int>& unassignable, const CDC& dc) {
    ShownContent content;
    for (int i = 1; i <= kCellCount; ++i) {
        const Cell& cell = cells[i];
        const bool assignable = std::ranges::find(unassignable, i) == unassignable.end();
        ShownText text = At(dc, cell.home.x, cell.home.y, Number(cell.channel));
        text.text = CellText(i, cell.channel, assignable);
        content.push_back({text, {}, {}, {}});
    }
    content.push_back(Matrix(dc, AdjacencyCaption(), kAdjacencyCaptionTop, kAdjacencyTop, cells,
                             [](const Cell& cell, int k) { return cell.adjacency[k]; }));
    content.push_back(Matrix(dc, CoChannelCaption(), kCoChannelCaptionTop, kCoChannelTop, cells,
                             [](const Cell& cell, int k) { return cell.coChannel[k]; }));
    if (!unassignable.empty())
        content.push_back(
            {At(dc, kUnassignableLeft, kUnassignableTop, UnassignableText(unassignable)),
             {},
             {},
             {}});
    return content;
}
