/*
 * Checks the reading of the three cell files from disk by their bare names, and what becomes of
 * the table when one is missing or cannot be read. The fixture moves the whole process into a new
 * directory before each test and back afterwards, so these tests cannot share a process with
 * threads that rely on the current directory. The expected table comes from the same example
 * files, read as text and passed to ReadCellTableFrom, so the two ways of reading are held against
 * each other.
 */
#include "CellTableReader.h"
#include "CellTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Needs to be an absolute path, as it is used after the current directory has changed.
const std::string kExamples = TESSARA_EXAMPLES_DIR;

// Runs each test in a fresh directory of its own and returns to the old one afterwards.
class CellFilesInCurrentDirectory : public testing::Test {
protected:
    void SetUp() override {
        // Saved before the move, or there would be no way back. The process id and the test's name
        // keep test runs that go on side by side out of each other's directory.
        previous_ = fs::current_path();
        directory_ = fs::temp_directory_path() /
                     ("tessara-cells-" + std::to_string(::getpid()) + "-" +
                      testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(directory_);
        fs::current_path(directory_);
    }
    void TearDown() override {
        // Leaves the directory before removing it, so the process is never left standing in one
        // that is gone.
        fs::current_path(previous_);
        fs::remove_all(directory_);
    }
    static void CopyExample(const char* name) {
        fs::copy_file(fs::path(kExamples) / name, name, fs::copy_options::overwrite_existing);
    }
    // Reads straight from the example directory, so it works whatever the test has copied or left
    // out.
    static CellTable ExampleTable() {
        std::string adjacency = ReadWholeFile(kExamples + "/tessaraAdj.in");
        std::string coChannel = ReadWholeFile(kExamples + "/tessaraCoc.in");
        std::string home = ReadWholeFile(kExamples + "/tessaraHome.in");
        CellTable table;
        EXPECT_TRUE(ReadCellTableFrom(table, {adjacency, coChannel, home}).empty());
        return table;
    }

private:
    fs::path previous_;
    fs::path directory_;
};

// Record 0 is left out, as cells count from 1 and the reader does not write it.
void ExpectSameTable(const CellTable& actual, const CellTable& expected) {
    for (int i = 1; i <= kCellCount; ++i)
        EXPECT_EQ(std::memcmp(&actual[i], &expected[i], sizeof(Cell)), 0) << "cell " << i;
}

TEST_F(CellFilesInCurrentDirectory, ReadsTheThreeFilesByTheirBareNames) {
    for (const char* name : {kAdjacencyFileName, kCoChannelFileName, kHomeFileName})
        CopyExample(name);
    CellTable table;
    EXPECT_TRUE(ReadCellTable(table).empty());
    ExpectSameTable(table, ExampleTable());
}

TEST_F(CellFilesInCurrentDirectory, MissingFileIsReportedAndTheOthersRead) {
    CopyExample(kAdjacencyFileName);
    CopyExample(kCoChannelFileName);
    CellTable table;
    EXPECT_EQ(Described(ReadCellTable(table)),
              std::vector<std::string>{"tessaraHome.in: cannot open: No such file or directory"});
    // Just the home points fall back to 0; both relations must match the full example.
    CellTable expected = ExampleTable();
    for (int i = 1; i <= kCellCount; ++i)
        expected[i].home = {};
    ExpectSameTable(table, expected);
}

TEST_F(CellFilesInCurrentDirectory, UnreadableFileIsReported) {
    CopyExample(kAdjacencyFileName);
    // A directory under the file's name exists but yields no bytes, which gives "cannot read"
    // where a missing file gives "cannot open".
    fs::create_directory(kCoChannelFileName);
    CopyExample(kHomeFileName);
    CellTable table;
    EXPECT_EQ(Described(ReadCellTable(table)),
              std::vector<std::string>{"tessaraCoc.in: cannot read: Is a directory"});
    for (int i = 1; i <= kCellCount; ++i)
        for (int k = 1; k <= kCellCount; ++k)
            EXPECT_EQ(table[i].coChannel[k], 0);
}

TEST_F(CellFilesInCurrentDirectory, NoFilesAtAllLeaveAZeroTable) {
    CellTable table;
    // Values left over from earlier use must be cleared even when there is nothing to read.
    table[3].adjacency[4] = 9;
    table[5].home = {1, 2};
    EXPECT_EQ(ReadCellTable(table).size(), 3u);
    ExpectSameTable(table, CellTable{});
}

} // namespace
