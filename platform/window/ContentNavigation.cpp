#include "window/ContentNavigation.h"

#include <algorithm>

namespace {

int Last(int count) {
    return std::max(0, count - 1);
}

// The place in BLOCK reached from a neighbouring block: its top row or bottom row, in the
// column the keyboard was in as far as the table reaches.
ShownPlace Entered(const ShownContent& content, int block, int column, bool fromAbove) {
    const ShownBlock& entered = content[static_cast<std::size_t>(block)];
    if (!entered.IsTable())
        return {block, 0, 0};
    return {block, fromAbove ? 0 : Last(entered.RowCount()),
            std::min(column, Last(entered.ColumnCount()))};
}

} // namespace

ShownPlace Clamped(const ShownContent& content, ShownPlace place) {
    if (content.empty())
        return {};
    place.block = std::clamp(place.block, 0, Last(static_cast<int>(content.size())));
    const ShownBlock& block = content[static_cast<std::size_t>(place.block)];
    place.row = std::clamp(place.row, 0, Last(block.RowCount()));
    place.column = std::clamp(place.column, 0, Last(block.ColumnCount()));
    return place;
}

bool Holds(const ShownContent& content, const ShownPlace& place) {
    return !content.empty() && Clamped(content, place) == place;
}

ShownPlace Moved(const ShownContent& content, ShownPlace place, ContentMove move) {
    if (content.empty())
        return {};
    place = Clamped(content, place);
    const int blocks = static_cast<int>(content.size());
    const ShownBlock& block = content[static_cast<std::size_t>(place.block)];
    switch (move) {
    case ContentMove::Up:
        if (place.row > 0)
            --place.row;
        else if (place.block > 0)
            place = Entered(content, place.block - 1, place.column, false);
        break;
    case ContentMove::Down:
        if (place.row < Last(block.RowCount()))
            ++place.row;
        else if (place.block < blocks - 1)
            place = Entered(content, place.block + 1, place.column, true);
        break;
    case ContentMove::Left:
        place.column = std::max(0, place.column - 1);
        break;
    case ContentMove::Right:
        place.column = std::min(Last(block.ColumnCount()), place.column + 1);
        break;
    case ContentMove::RowStart:
        place.column = 0;
        break;
    case ContentMove::RowEnd:
        place.column = Last(block.ColumnCount());
        break;
    case ContentMove::NextBlock:
        place = {(place.block + 1) % blocks, 0, 0};
        break;
    case ContentMove::PreviousBlock:
        place = {(place.block + blocks - 1) % blocks, 0, 0};
        break;
    case ContentMove::First:
        place = {};
        break;
    case ContentMove::Last:
        place = {blocks - 1, 0, 0};
        break;
    }
    return place;
}
