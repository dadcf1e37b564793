// How the keyboard moves through a window's content: lines and tables in reading order.

#include "window/ContentNavigation.h"

#include <gtest/gtest.h>

#include <ostream>

std::ostream& operator<<(std::ostream& out, const ShownPlace& place) {
    return out << "{" << place.block << ", " << place.row << ", " << place.column << "}";
}

namespace {

ShownBlock Line(const char* text) {
    return {{text, CRect(0, 0, 10, 10)}, {}, {}, {}};
}

ShownBlock Table(int rows, int columns) {
    ShownBlock table = Line("caption");
    table.rows.assign(static_cast<std::size_t>(rows),
                      std::vector<ShownText>(static_cast<std::size_t>(columns)));
    return table;
}

// A line, a table of 2 rows and 3 columns, one of 3 rows and 2 columns, and a last line.
const ShownContent kContent = {Line("first"), Table(2, 3), Table(3, 2), Line("last")};

struct MoveCase {
    const char* what;
    ShownPlace from;
    ContentMove move;
    ShownPlace to;
};

void PrintTo(const MoveCase& move, std::ostream* out) {
    *out << move.what;
}

class ContentNavigationTest : public testing::TestWithParam<MoveCase> {};

TEST_P(ContentNavigationTest, MovesAsInADocumentOfLinesAndTables) {
    EXPECT_EQ(Moved(kContent, GetParam().from, GetParam().move), GetParam().to);
}

using enum ContentMove;

INSTANTIATE_TEST_SUITE_P(
    Moves, ContentNavigationTest,
    testing::Values(MoveCase{"down_from_a_line_enters_the_top_row", {0, 0, 0}, Down, {1, 0, 0}},
                    MoveCase{"down_within_a_table", {1, 0, 2}, Down, {1, 1, 2}},
                    // The column is kept as far as the next table reaches.
                    MoveCase{"down_into_a_narrower_table", {1, 1, 2}, Down, {2, 0, 1}},
                    MoveCase{"up_into_the_bottom_row", {2, 0, 1}, Up, {1, 1, 1}},
                    MoveCase{"up_from_a_table_to_a_line", {1, 0, 1}, Up, {0, 0, 0}},
                    MoveCase{"down_from_the_bottom_row_to_a_line", {2, 2, 1}, Down, {3, 0, 0}},
                    MoveCase{"up_at_the_first_line_stays", {0, 0, 0}, Up, {0, 0, 0}},
                    MoveCase{"down_at_the_last_line_stays", {3, 0, 0}, Down, {3, 0, 0}},
                    MoveCase{"right_within_a_row", {1, 1, 0}, Right, {1, 1, 1}},
                    MoveCase{"right_at_the_row_end_stays", {1, 1, 2}, Right, {1, 1, 2}},
                    MoveCase{"left_at_the_row_start_stays", {2, 1, 0}, Left, {2, 1, 0}},
                    MoveCase{"right_on_a_line_stays", {0, 0, 0}, Right, {0, 0, 0}},
                    MoveCase{"home_goes_to_the_row_start", {1, 1, 2}, RowStart, {1, 1, 0}},
                    MoveCase{"end_goes_to_the_row_end", {1, 0, 0}, RowEnd, {1, 0, 2}},
                    MoveCase{"tab_goes_to_the_next_block", {1, 1, 2}, NextBlock, {2, 0, 0}},
                    MoveCase{"tab_at_the_last_block_goes_round", {3, 0, 0}, NextBlock, {0, 0, 0}},
                    MoveCase{
                        "shift_tab_at_the_first_goes_round", {0, 0, 0}, PreviousBlock, {3, 0, 0}},
                    MoveCase{"ctrl_end_goes_to_the_last_block", {1, 1, 1}, Last, {3, 0, 0}},
                    MoveCase{"ctrl_home_goes_to_the_first_block", {2, 2, 1}, First, {0, 0, 0}},
                    // A place kept from content that was larger is brought inside first.
                    MoveCase{"a_place_beyond_the_content", {9, 9, 9}, Up, {2, 2, 0}}),
    [](const testing::TestParamInfo<MoveCase>& test) { return std::string(test.param.what); });

TEST(ContentNavigation, NoContentHasOnlyTheFirstPlace) {
    EXPECT_EQ(Moved({}, {2, 1, 1}, Down), ShownPlace{});
    EXPECT_FALSE(Holds({}, {}));
    EXPECT_TRUE(Holds(kContent, {2, 2, 1}));
    EXPECT_FALSE(Holds(kContent, {2, 2, 2}));
    EXPECT_FALSE(Holds(kContent, {0, 1, 0})); // a line has no rows
    EXPECT_EQ(Clamped(kContent, {1, 5, -1}), (ShownPlace{1, 1, 0}));
}

} // namespace
