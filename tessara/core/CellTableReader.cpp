#include "CellTableReader.h"

#include "IntegerScanner.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace {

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
    for (int j = 1; j <= i; ++j) {
        std::optional<std::int32_t> value = scanner.Next();
        if (!value)
            return;
        (table[i].*row)[j] = static_cast<std::uint8_t>(*value);
        (table[j].*row)[i] = (table[i].*row)[j];
    }
}

void ReadHome(Cell& cell, IntegerScanner& scanner) {
    std::optional<std::int32_t> x = scanner.Next();
    std::optional<std::int32_t> y = scanner.Next();
    cell.home.x = x.value_or(0);
    cell.home.y = y.value_or(0);
}

std::vector<std::string> ReadWith(std::span<Cell, kTableSize> table, IntegerScanner& adjacency,
                                  IntegerScanner& coChannel, IntegerScanner& home) {
    Clear(table);
    for (int i = 1; i <= kCellCount; ++i) {
        ReadRelationRow(table, i, adjacency, &Cell::adjacency);
        ReadRelationRow(table, i, coChannel, &Cell::coChannel);
        ReadHome(table[i], home);
    }
    std::vector<std::string> diagnostics;
    for (const std::string& diagnostic :
         {adjacency.Diagnostic(kMatrixIntegers), coChannel.Diagnostic(kMatrixIntegers),
          home.Diagnostic(kHomeIntegers)})
        if (!diagnostic.empty())
            diagnostics.push_back(diagnostic);
    return diagnostics;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

// The whole file, or a scanner that reports why it could not be had.
IntegerScanner ScanFile(const char* name, std::string& text) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name, "r"));
    if (!file)
        return IntegerScanner::Failed(name, "cannot open: " + ErrorText(errno));
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        text.append(buffer, got);
    if (std::ferror(file.get()))
        return IntegerScanner::Failed(name, "cannot read: " + ErrorText(errno));
    return IntegerScanner(name, text);
}

} // namespace

std::vector<std::string> ReadCellTable(std::span<Cell, kTableSize> table) {
    std::string adjacencyText;
    std::string coChannelText;
    std::string homeText;
    IntegerScanner adjacency = ScanFile(kAdjacencyFileName, adjacencyText);
    IntegerScanner coChannel = ScanFile(kCoChannelFileName, coChannelText);
    IntegerScanner home = ScanFile(kHomeFileName, homeText);
    return ReadWith(table, adjacency, coChannel, home);
}

std::vector<std::string> ReadCellTableFrom(std::span<Cell, kTableSize> table,
                                           const CellFileTexts& texts) {
    IntegerScanner adjacency(kAdjacencyFileName, texts.adjacency);
    IntegerScanner coChannel(kCoChannelFileName, texts.coChannel);
    IntegerScanner home(kHomeFileName, texts.home);
    return ReadWith(table, adjacency, coChannel, home);
}
