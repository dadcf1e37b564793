// Feeds arbitrary bytes to the cell table reader. The input is split at '|' into the adjacency,
// co-channel and home texts; an input without '|' serves as all three, so that plain cell files
// make good seeds. The table is a heap block of exactly 20 records, so AddressSanitizer catches
// any write outside it; record 0 carries a pattern that must survive. The same texts are also
// written as the three cell files of a private directory and read from there, which must give
// the same table and the same diagnostics.

#include "CellTableReader.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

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

std::unique_ptr<CellTable> PatternTable() {
    auto table = std::make_unique<CellTable>();
    (*table)[0] = Pattern();
    for (int i = 1; i <= kCellCount; ++i)
        (*table)[i].channel = i;
    return table;
}

namespace fs = std::filesystem;

fs::path& FilesDirectory() {
    static fs::path directory;
    return directory;
}

void WriteFile(const char* name, std::string_view text) {
    std::ofstream(FilesDirectory() / name, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The reader takes the files from the current directory; the fuzzer's own paths are relative to
// the directory it was started in, so that is current again before anything can fail.
std::vector<CellFileProblem> ReadFiles(CellTable& table) {
    const fs::path previous = fs::current_path();
    fs::current_path(FilesDirectory());
    std::vector<CellFileProblem> diagnostics = ReadCellTable(table);
    fs::current_path(previous);
    return diagnostics;
}

} // namespace

// In memory where there is a file system there: rewriting three files on every run costs a disk
// some milliseconds, which would slow the fuzzer a hundredfold.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
    FilesDirectory() = base / ("cell-table-reader-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(FilesDirectory());
    std::atexit([] { fs::remove_all(FilesDirectory()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CellFileTexts texts = Split({reinterpret_cast<const char*>(data), size});
    auto fromMemory = PatternTable();
    std::vector<CellFileProblem> diagnostics = ReadCellTableFrom(*fromMemory, texts);
    CheckTable(*fromMemory);
    Require(diagnostics.size() <= 3);

    WriteFile(kAdjacencyFileName, texts.adjacency);
    WriteFile(kCoChannelFileName, texts.coChannel);
    WriteFile(kHomeFileName, texts.home);
    auto fromFiles = PatternTable();
    Require(ReadFiles(*fromFiles) == diagnostics);
    Require(std::memcmp(fromFiles->data(), fromMemory->data(), sizeof(CellTable)) == 0);
    return 0;
}
