/*
 * Checks the shipped example cell files against the geometry of the channel map they describe. The
 * fixture reads the three files into one table before each test, and the tests compare its
 * relations and text positions with hexagons rebuilt from kCentres. The first five cells must also
 * give the channels of the worked example in the assignment tests.
 */
#include "CellTableReader.h"
#include "CellTexts.h"
#include "ChannelAssignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

struct Centre {
    int x;
    int y;
};

// Client position of each hexagon's centre in the channel map, cells 1 to 19.
const Centre kCentres[kTableSize] = {{0, 0},     {203, 208}, {147, 180}, {203, 152}, {259, 180},
                                     {259, 236}, {203, 264}, {147, 236}, {91, 208},  {91, 152},
                                     {147, 123}, {203, 96},  {259, 123}, {315, 152}, {315, 208},
                                     {315, 264}, {259, 292}, {203, 320}, {147, 292}, {91, 264}};

// Flat-topped hexagons 56 high in columns 56 apart share an edge when they are stacked in one
// column or sit in neighbouring columns half a hexagon apart.
bool ShareAnEdge(int a, int b) {
    int dx = std::abs(kCentres[a].x - kCentres[b].x);
    int dy = std::abs(kCentres[a].y - kCentres[b].y);
    // The centres are whole pixels, so distances vary slightly: cells 2 and 10 are 57 apart
    // vertically, not 56.
    auto near = [](int value, int target) { return std::abs(value - target) <= 2; };
    return (near(dx, 0) && near(dy, 56)) || (near(dx, 56) && near(dy, 28));
}

// A hexagon 73 wide corner to corner, 56 high, with top and bottom edges 41 long.
bool InsideHexagon(int cell, double x, double y) {
    double dx = std::abs(x - kCentres[cell].x);
    double dy = std::abs(y - kCentres[cell].y);
    // The half width shrinks from 36.5 at the middle to 20.5 at the top and bottom edges, half of
    // 41; at dy 14 it is 28.5.
    return dy <= 28 && dx <= 36.5 - 16 * dy / 28;
}

class ExampleCellFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string dir = TESSARA_EXAMPLES_DIR;
        std::string adjacency = ReadWholeFile(dir + "/tessaraAdj.in");
        std::string coChannel = ReadWholeFile(dir + "/tessaraCoc.in");
        std::string home = ReadWholeFile(dir + "/tessaraHome.in");
        // The texts go in as adjacency, co-channel, home. A fatal failure here keeps the test body
        // from running on a partly read table.
        ASSERT_TRUE(ReadCellTableFrom(table_, {adjacency, coChannel, home}).empty());
    }
    CellTable table_;
};

TEST_F(ExampleCellFiles, AdjacencyIsEveryPairOfHexagonsSharingAnEdge) {
    for (int i = 1; i <= kCellCount; ++i)
        for (int k = 1; k <= kCellCount; ++k) {
            EXPECT_EQ(table_[i].adjacency[k], table_[k].adjacency[i]) << i << "," << k;
            EXPECT_EQ(table_[i].adjacency[k] != 0, i != k && ShareAnEdge(i, k)) << i << "," << k;
        }
    // Built from the geometry alone, which ties kCentres itself to the seven pairs of the worked
    // example.
    std::vector<std::pair<int, int>> firstFive;
    for (int i = 1; i <= 5; ++i)
        for (int k = i + 1; k <= 5; ++k)
            if (ShareAnEdge(i, k))
                firstFive.emplace_back(i, k);
    EXPECT_EQ(firstFive, (std::vector<std::pair<int, int>>{
                             {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {3, 4}, {4, 5}}));
}

TEST_F(ExampleCellFiles, CoChannelIsSymmetricAndEveryCellFindsAChannel) {
    for (int i = 1; i <= kCellCount; ++i)
        for (int k = 1; k <= kCellCount; ++k)
            EXPECT_EQ(table_[i].coChannel[k], table_[k].coChannel[i]) << i << "," << k;
    EXPECT_NE(table_[2].coChannel[4], 0);
    EXPECT_TRUE(UnassignableCells(table_).empty());
    AssignChannels(table_);
    // Five cells are enough to compare, since higher-numbered cells cannot influence them.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(table_[i].channel, (std::vector<int>{1, 3, 5, 7, 3})[i - 1]) << "cell " << i;
}

TEST_F(ExampleCellFiles, ChannelTextSitsInItsOwnHexagonBelowTheLabel) {
    constexpr int kTextWidth = 14; // two digits of the 8-point font
    constexpr int kTextHeight = 10;
    constexpr int kLabelHalfHeight = 5;
    for (int i = 1; i <= kCellCount; ++i) {
        // Home is the text's top left corner, with y growing downwards. For cell 1, centred at y
        // 208, it must lie below 213 and no lower than 226, so that the 10 pixel text ends by 236.
        const CellPoint& home = table_[i].home;
        EXPECT_TRUE(InsideHexagon(i, home.x, home.y)) << "cell " << i;
        EXPECT_TRUE(InsideHexagon(i, home.x + kTextWidth, home.y + kTextHeight)) << "cell " << i;
        EXPECT_GT(home.y, kCentres[i].y + kLabelHalfHeight) << "cell " << i;
    }
}

} // namespace
