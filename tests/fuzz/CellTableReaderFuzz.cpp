// Feeds arbitrary bytes to the cell table reader. The input is split at '|' into the adjacency,
// co-channel and home texts; an input without '|' serves as all three, so that plain cell files
// make good seeds. The table is a heap block of exactly 20 records, so AddressSanitizer catches
// any write outside it; record 0 carries a pattern that must survive.

#include "CellTableReader.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

CellFileTexts Split(std::string_view data) {
    if (data.find('|') == std::string_view::npos)
        return {data, data, data};
    std::string_view parts[3];
    for (std::string_view& part : parts) {
        std::size_t end = data.find('|');
        part = data.substr(0, end);
        data = end == std::string_view::npos ? std::string_view() : data.substr(end + 1);
    }
    return {parts[0], parts[1], parts[2]};
}

Cell Pattern() {
    Cell cell;
    std::memset(&cell, 0xA5, sizeof cell);
    return cell;
}

void Require(bool condition) {
    if (!condition)
        std::abort();
}

void CheckTable(const CellTable& table) {
    Cell pattern = Pattern();
    Require(std::memcmp(&table[0], &pattern, sizeof pattern) == 0);
    for (int i = 1; i <= kCellCount; ++i) {
        Require(table[i].channel == 0);
        for (int k = 1; k <= kCellCount; ++k) {
            Require(table[i].adjacency[k] == table[k].adjacency[i]);
            Require(table[i].coChannel[k] == table[k].coChannel[i]);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto table = std::make_unique<CellTable>();
    (*table)[0] = Pattern();
    for (int i = 1; i <= kCellCount; ++i)
        (*table)[i].channel = i;
    std::vector<std::string> diagnostics =
        ReadCellTableFrom(*table, Split({reinterpret_cast<const char*>(data), size}));
    CheckTable(*table);
    Require(diagnostics.size() <= 3);
    return 0;
}
