/*
 * Checks AssignChannels and UnassignableCells on hand-traced tables and on random ones. Cases list
 * pairs of cells, which TableOf turns into a symmetric table for AssignedChannels to run on. The
 * rule under test is greedy: in ascending order, each cell gets the lowest channel at least 2 away
 * from its lower adjacent cells and different from its lower co-channel cells.
 * LowestQualifyingChannel restates that rule separately, so the random tests have something to
 * compare with.
 */
#include "ChannelAssignment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

namespace {

struct Relation {
    int a;
    int b;
    // Defaults to 1 so that {1, 2} is already a relation; cases pass 2 or 255 to show that other
    // nonzero entries count the same.
    std::uint8_t value = 1;
};

// A table with the given symmetric relations and nothing else.
CellTable TableOf(const std::vector<Relation>& adjacent, const std::vector<Relation>& coChannel) {
    CellTable table;
    for (const Relation& r : adjacent)
        table[r.a].adjacency[r.b] = table[r.b].adjacency[r.a] = r.value;
    for (const Relation& r : coChannel)
        table[r.a].coChannel[r.b] = table[r.b].coChannel[r.a] = r.value;
    return table;
}

std::vector<int> Channels(const CellTable& table, int upTo = kCellCount) {
    std::vector<int> channels;
    for (int i = 1; i <= upTo; ++i)
        channels.push_back(table[i].channel);
    return channels;
}

// Takes the table by value, so the caller's table keeps its channels and can be altered and
// assigned again.
std::vector<int> AssignedChannels(CellTable table, int upTo = kCellCount) {
    AssignChannels(table);
    return Channels(table, upTo);
}

const std::vector<Relation> kFirstFiveAdjacent = {{1, 2}, {1, 3}, {1, 4}, {1, 5},
                                                  {2, 3}, {3, 4}, {4, 5}};

// Cell 4 is adjacent to cells 1 and 3, on 1 and 5, which shuts out 1, 2, 4, 5 and 6. With cell 2
// as a co-channel 3 goes too, so cell 4 takes 7 and cell 5, adjacent to 1 and 7, takes 3. Without
// that pair cell 4 takes 3, which pushes cell 5 up to 5.
TEST(ChannelAssignment, WorkedExample) {
    EXPECT_EQ(AssignedChannels(TableOf(kFirstFiveAdjacent, {{2, 4}}), 5),
              (std::vector<int>{1, 3, 5, 7, 3}));
    EXPECT_EQ(AssignedChannels(TableOf(kFirstFiveAdjacent, {}), 5),
              (std::vector<int>{1, 3, 5, 3, 5}));
}

struct EdgeCase {
    const char* name;
    std::vector<Relation> adjacent;
    std::vector<Relation> coChannel;
    std::vector<int> channels; // of the first cells
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << c.name;
}

class AssignmentEdge : public testing::TestWithParam<EdgeCase> {};

TEST_P(AssignmentEdge, GivesTheLowestChannelThatKeepsTheRule) {
    const EdgeCase& c = GetParam();
    EXPECT_EQ(AssignedChannels(TableOf(c.adjacent, c.coChannel), int(c.channels.size())),
              c.channels);
}

// Relates each cell to itself; a search that looked at its own row entry would compare the cell
// with its own channel.
std::vector<Relation> Diagonal(std::uint8_t value) {
    std::vector<Relation> diagonal;
    for (int i = 1; i <= kCellCount; ++i)
        diagonal.push_back({i, i, value});
    return diagonal;
}

// In AdjacentAboveSpacedByTwo cell 3 returns to channel 1, because cell 2 is on 3 and a gap of
// exactly 2 is enough. In the Entry cases cell 3 is co-channel with cell 1, so the very next
// channel, 2, will do.
INSTANTIATE_TEST_SUITE_P(
    Cells, AssignmentEdge,
    testing::Values(
        EdgeCase{"NoRelations", {}, {}, std::vector<int>(kCellCount, 1)},
        EdgeCase{"AdjacentToCellOne", {{1, 2}}, {}, {1, 3, 1}},
        EdgeCase{"CoChannelWithCellOne", {}, {{1, 2}}, {1, 2, 1}},
        EdgeCase{"AdjacentAndCoChannel", {{1, 2}}, {{1, 2}}, {1, 3}},
        EdgeCase{"EntryTwoActsAsOne", {{1, 2, 2}}, {{1, 3, 2}}, {1, 3, 2}},
        EdgeCase{"Entry255ActsAsOne", {{1, 2, 255}}, {{1, 3, 255}}, {1, 3, 2}},
        EdgeCase{"DiagonalIgnored", Diagonal(1), Diagonal(255), std::vector<int>(kCellCount, 1)},
        EdgeCase{"AdjacentAboveSpacedByTwo", {{1, 2}, {2, 3}}, {}, {1, 3, 1}},
        EdgeCase{"CoChannelChainCountsUp", {}, {{1, 2}, {1, 3}, {2, 3}, {3, 4}}, {1, 2, 3, 1}}),
    [](const testing::TestParamInfo<EdgeCase>& testCase) { return testCase.param.name; });

// A relation counts for cell i only when it stands in row i at a lower column, so these one-sided
// entries leave cells 2 and 3 on 1.
TEST(ChannelAssignment, ReadsOnlyTheEntriesBelowTheDiagonal) {
    CellTable table;
    table[1].adjacency[2] = 1; // cell 2's own row says nothing of cell 1
    table[1].coChannel[3] = 1;
    EXPECT_EQ(AssignedChannels(table, 3), (std::vector<int>{1, 1, 1}));
}

TEST(ChannelAssignment, EarlierChannelsDoNotMatterAndRecordZeroIsUntouched) {
    CellTable table = TableOf(kFirstFiveAdjacent, {{2, 4}, {6, 7}});
    std::vector<int> fresh = AssignedChannels(table);
    std::memset(static_cast<void*>(table.data()), 0x7F, sizeof(Cell)); // record 0
    // The stale channels run from 963 down to 297, so a search that read one before reassigning
    // its cell could end up different from fresh.
    for (int i = 1; i <= kCellCount; ++i)
        table[i].channel = 1000 - 37 * i;
    const Cell recordZero = table[0];
    AssignChannels(table);
    EXPECT_EQ(Channels(table), fresh);
    AssignChannels(table);
    EXPECT_EQ(Channels(table), fresh);
    EXPECT_EQ(std::memcmp(&table[0], &recordZero, sizeof(Cell)), 0);
}

// Cells 1 to `n` all adjacent to each other take the odd channels 1, 3, ...
std::vector<Relation> Clique(int n) {
    std::vector<Relation> relations;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            relations.push_back({a, b});
    return relations;
}

std::vector<Relation> AdjacentToAll(int cell, int first, int last) {
    std::vector<Relation> relations;
    for (int k = first; k <= last; ++k)
        relations.push_back({cell, k});
    return relations;
}

std::vector<Relation> Joined(std::vector<Relation> a, const std::vector<Relation>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct UnassignableCase {
    const char* name;
    std::vector<Relation> adjacent;
    std::vector<Relation> coChannel;
    int cell;
    int channel; // what the search leaves the cell on
};

void PrintTo(const UnassignableCase& c, std::ostream* out) {
    *out << c.name;
}

class AssignmentUnassignable : public testing::TestWithParam<UnassignableCase> {};

// Where the search stops depends on which lower cell refuses 19. If it is the cell directly below,
// as cell 10 is for cell 11, the cell is left on 20; if it is an earlier one, as cell 10 is for
// cell 12, it is left on 19 despite the clash.
TEST_P(AssignmentUnassignable, LeavesTheCellWhereTheSearchEnds) {
    const UnassignableCase& c = GetParam();
    CellTable table = TableOf(c.adjacent, c.coChannel);
    EXPECT_EQ(UnassignableCells(table), std::vector<int>{c.cell});
    EXPECT_EQ(table[c.cell].channel, 0) << "UnassignableCells changes nothing";
    AssignChannels(table);
    EXPECT_EQ(table[c.cell].channel, c.channel);
    // Confirms that the clique reached 19, which the expected end of the search rests on.
    EXPECT_EQ(table[10].channel, 19);
}

// Cells 1 to 10 take 1, 3, ..., 19; cells 1 to 9 adjacent to a cell shut out channels 1 to 18.
INSTANTIATE_TEST_SUITE_P(
    Cells, AssignmentUnassignable,
    testing::Values(
        UnassignableCase{
            "AdjacencyRejectsNineteen", Joined(Clique(10), AdjacentToAll(11, 1, 10)), {}, 11, 20},
        UnassignableCase{"CoChannelWithTheCellJustBelow",
                         Joined(Clique(10), AdjacentToAll(11, 1, 9)),
                         {{10, 11}},
                         11,
                         20},
        UnassignableCase{"CoChannelWithAnEarlierCell",
                         Joined(Clique(10), AdjacentToAll(12, 1, 9)),
                         {{10, 12}},
                         12,
                         19}));

TEST(ChannelAssignment, LaterCellsCompareAgainstTheChannelAnUnassignableCellIsLeftOn) {
    // Cell 11 is left on 20, which shuts 19 out for cell 12 as well.
    CellTable table = TableOf(Joined(Joined(Clique(10), AdjacentToAll(11, 1, 10)),
                                     Joined(AdjacentToAll(12, 1, 9), {{11, 12}})),
                              {});
    // Cell 12 is not related to cell 10, so 19 would be free for it if cell 11's leftover channel
    // were skipped.
    EXPECT_EQ(UnassignableCells(table), (std::vector<int>{11, 12}));
    AssignChannels(table);
    EXPECT_EQ(table[11].channel, 20);
    EXPECT_EQ(table[12].channel, 20);
}

// The rule stated on its own: the lowest channel that keeps clear of the lower cells' channels.
int LowestQualifyingChannel(const CellTable& table, int i) {
    // Reads the lower cells' channels from the table, so AssignChannels must have run first.
    // Channels start at 1, which leaves 0 to mean that none fits.
    for (int j = 1; j <= kChannelCount; ++j) {
        bool fits = true;
        for (int k = 1; k < i; ++k) {
            fits = fits && !(table[i].adjacency[k] && std::abs(j - table[k].channel) < 2);
            fits = fits && !(table[i].coChannel[k] && table[k].channel == j);
        }
        if (fits)
            return j;
    }
    return 0;
}

// Fills both triangles and the diagonal independently, so the tables also carry entries the
// assignment must ignore. An entry picked by density can still draw the value 0 and then counts as
// no relation.
CellTable RandomTable(std::mt19937& random, double density) {
    std::bernoulli_distribution set(density);
    std::uniform_int_distribution<int> value(0, 255);
    CellTable table;
    for (int i = 1; i <= kCellCount; ++i) {
        table[i].channel = value(random) - 128;
        for (int k = 1; k <= kCellCount; ++k) {
            table[i].adjacency[k] = set(random) ? std::uint8_t(value(random)) : 0;
            table[i].coChannel[k] = set(random) ? std::uint8_t(value(random)) : 0;
        }
    }
    return table;
}

TEST(ChannelAssignment, RandomTablesKeepTheRule) {
    std::mt19937 random(20240519);
    int fullyAssigned = 0;
    for (int round = 0; round < 3000; ++round) {
        // The density cycles through 0.1, 0.3, 0.5, 0.7 and 0.9, giving 600 rounds of each.
        CellTable table = RandomTable(random, 0.1 + 0.8 * (round % 5) / 4.0);
        std::vector<int> unassignable = UnassignableCells(table);
        AssignChannels(table);
        ASSERT_EQ(table[1].channel, 1);
        std::vector<int> expectedUnassignable;
        for (int i = 2; i <= kCellCount; ++i) {
            int lowest = LowestQualifyingChannel(table, i);
            if (lowest == 0) {
                expectedUnassignable.push_back(i);
                ASSERT_TRUE(table[i].channel == 19 || table[i].channel == 20) << "round " << round;
            } else {
                ASSERT_EQ(table[i].channel, lowest) << "round " << round << " cell " << i;
            }
        }
        ASSERT_EQ(unassignable, expectedUnassignable) << "round " << round;
        fullyAssigned += unassignable.empty() ? 1 : 0;
    }
    EXPECT_GT(fullyAssigned, 500) << "the densities should leave many tables fully assigned";
    EXPECT_LT(fullyAssigned, 2900) << "and some with unassignable cells";
}

TEST(ChannelAssignment, ChannelNeverDependsOnHigherNumberedCells) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> cellDistribution(1, kCellCount - 1);
    std::uniform_int_distribution<int> valueDistribution(0, 255);
    for (int round = 0; round < 2000; ++round) {
        CellTable table = RandomTable(random, 0.25);
        int last = cellDistribution(random);
        std::vector<int> before = AssignedChannels(table, last);
        // Redraws an entry when its row or its column is above last. With last 5, [3][7] and
        // [7][3] change while [5][3] stays, so the rows of the compared cells change too, but only
        // in columns that must not matter.
        for (int i = 1; i <= kCellCount; ++i)
            for (int k = 1; k <= kCellCount; ++k)
                if (std::max(i, k) > last) {
                    table[i].adjacency[k] = std::uint8_t(valueDistribution(random));
                    table[i].coChannel[k] = std::uint8_t(valueDistribution(random));
                }
        ASSERT_EQ(AssignedChannels(table, last), before) << "round " << round;
    }
}

} // namespace
