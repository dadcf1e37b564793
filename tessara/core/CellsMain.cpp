// tessara-cells: reads the cell files of the current directory, assigns the channels and prints
// both relation matrices and every cell's channel, as the channel map window shows them.

#include "CellTableReader.h"
#include "ChannelAssignment.h"
#include "object/OutsideText.h"

#include <algorithm>
#include <cstdio>

namespace {

// The pointer to member picks the relation, so one function prints both matrices.
void PrintMatrix(const char* caption, const CellTable& table, const RelationRow Cell::*row) {
    std::printf("%s\n    ", caption);
    // Row labels and entries are four wide, like the indent of this heading, so the columns line
    // up; an entry has at most three digits (255), which leaves a space between neighbours.
    for (int k = 1; k <= kCellCount; ++k)
        std::printf("%4d", k);
    std::printf("\n");
    for (int i = 1; i <= kCellCount; ++i) {
        std::printf("%4d", i);
        for (int k = 1; k <= kCellCount; ++k)
            std::printf("%4d", (table[i].*row)[k]);
        std::printf("\n");
    }
    std::printf("\n");
}

void PrintChannels(const CellTable& table, const std::vector<int>& unassignable) {
    std::printf("Channels\n");
    for (int i = 1; i <= kCellCount; ++i) {
        // The number alone does not show a failure: 19 can be a proper channel or what the search
        // left behind, so the mark is looked up separately.
        bool marked = std::find(unassignable.begin(), unassignable.end(), i) != unassignable.end();
        std::printf("cell %2d: %d%s\n", i, table[i].channel,
                    marked ? "  (no channel from 1 to 19 fits)" : "");
    }
}

} // namespace

int main() {
    CellTable table;
    const std::vector<CellFileProblem> problems = ReadCellTable(table);
    // Problems do not stop the run; the channels are assigned from whatever was read, with 0 for
    // the rest.
    for (const CellFileProblem& problem : problems)
        AfxWriteErrorLine(Describe(problem));
    AssignChannels(table);
    PrintMatrix("Adjacency matrix", table, &Cell::adjacency);
    PrintMatrix("Co-Channel matrix", table, &Cell::coChannel);
    PrintChannels(table, UnassignableCells(table));
    // The exit status is 1 after any file problem, even though the full output was printed.
    return problems.empty() ? 0 : 1;
}
