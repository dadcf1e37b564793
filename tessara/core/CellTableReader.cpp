/*
 * Both entry points wrap the three inputs in one scanner each and hand them to ReadWith, which
 * zeroes the table, fills it cell by cell and then asks each scanner what went wrong. The scanners
 * do not depend on each other: one that has stopped keeps yielding nothing, so its remaining
 * entries stay 0 while the other two read on. Files share one deadline; texts need none.
 */
#include "CellTableReader.h"

#include "IntegerScanner.h"

namespace {

// Row i of a lower triangle holds i integers, diagonal included, so 19 cells need 19 * 20 / 2 =
// 190.
constexpr int kMatrixIntegers = kCellCount * (kCellCount + 1) / 2;
constexpr int kHomeIntegers = 2 * kCellCount;

// Entries that are not read stay 0.
void Clear(std::span<Cell, kTableSize> table) {
    for (int i = 1; i <= kCellCount; ++i) {
        Cell& cell = table[i];
        cell.channel = 0;
        for (int k = 1; k <= kCellCount; ++k) {
            cell.adjacency[k] = 0;
            cell.coChannel[k] = 0;
        }
        cell.home = {};
    }
}

// Row i, entry j of a lower triangle sets both cell i's entry j and cell j's entry i.
void ReadRelationRow(std::span<Cell, kTableSize> table, int i, IntegerScanner& scanner,
                     RelationRow Cell::*row) {
    // The cast wraps rather than clamps: 256 is stored as 0 and -1 as 255. On the diagonal, j ==
    // i, both writes hit the same entry.
    for (int j = 1; j <= i; ++j) {
        std::optional<std::int32_t> value = scanner.Next();
        // Giving up the row is enough: the calls for later rows get nothing from this scanner
        // either and return at once.
        if (!value)
            return;
        (table[i].*row)[j] = static_cast<std::uint8_t>(*value);
        (table[j].*row)[i] = (table[i].*row)[j];
    }
}

void ReadHome(Cell& cell, IntegerScanner& scanner) {
    // Two statements fix the order, x before y. If the file ends between them, x is kept and y
    // becomes 0.
    std::optional<std::int32_t> x = scanner.Next();
    std::optional<std::int32_t> y = scanner.Next();
    cell.home.x = x.value_or(0);
    cell.home.y = y.value_or(0);
}

std::vector<CellFileProblem> ReadWith(std::span<Cell, kTableSize> table, IntegerScanner& adjacency,
                                      IntegerScanner& coChannel, IntegerScanner& home) {
    Clear(table);
    // The inputs are read in step, one row of each matrix and one home point per cell, so a slow
    // pipe uses up waiting time that the other files share.
    for (int i = 1; i <= kCellCount; ++i) {
        ReadRelationRow(table, i, adjacency, &Cell::adjacency);
        ReadRelationRow(table, i, coChannel, &Cell::coChannel);
        ReadHome(table[i], home);
    }
    // Problems are asked for only now, because a scanner judges a short input by how many integers
    // it has yielded in all.
    std::vector<CellFileProblem> problems;
    for (const std::optional<CellFileProblem>& problem :
         {adjacency.Problem(kMatrixIntegers), coChannel.Problem(kMatrixIntegers),
          home.Problem(kHomeIntegers)})
        if (problem)
            problems.push_back(*problem);
    return problems;
}

} // namespace

std::vector<CellFileProblem> ReadCellTable(std::span<Cell, kTableSize> table,
                                           const CellReadLimits& limits) {
    // Declared before the scanners, since their streams refer to it and it must be destroyed after
    // them. Its time starts before the first file is opened.
    const Deadline deadline(limits.time, limits.clock);
    const auto scan = [&](const char* name) {
        return IntegerScanner(name, CellStream::OpenFile(name, limits.bytes, deadline));
    };
    IntegerScanner adjacency = scan(kAdjacencyFileName);
    IntegerScanner coChannel = scan(kCoChannelFileName);
    IntegerScanner home = scan(kHomeFileName);
    return ReadWith(table, adjacency, coChannel, home);
}

std::vector<CellFileProblem> ReadCellTableFrom(std::span<Cell, kTableSize> table,
                                               const CellFileTexts& texts,
                                               const CellReadLimits& limits) {
    const auto scan = [&](const char* name, std::string_view text) {
        return IntegerScanner(name, CellStream::OverText(text, limits.bytes));
    };
    IntegerScanner adjacency = scan(kAdjacencyFileName, texts.adjacency);
    IntegerScanner coChannel = scan(kCoChannelFileName, texts.coChannel);
    IntegerScanner home = scan(kHomeFileName, texts.home);
    return ReadWith(table, adjacency, coChannel, home);
}
