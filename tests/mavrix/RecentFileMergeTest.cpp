// Two instances share one recent-file list: the one that ends last keeps its own files first,
// then what the other left, each once, at most four; a file this run dropped stays dropped.

#include "app/CRecentFileList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Merge {
    const char* name;
    std::vector<CString> read;    // when this run started
    std::vector<CString> added;   // by this run, in order
    int removedFirst;             // how many of the first entries this run dropped
    std::vector<CString> current; // as the other instance left the settings
    std::vector<CString> merged;
};

void PrintTo(const Merge& row, std::ostream* out) {
    *out << row.name;
}

class RecentFileMergeTest : public testing::TestWithParam<Merge> {};

TEST_P(RecentFileMergeTest, PutsThisRunsFilesFirstThenTheOthers) {
    const Merge& row = GetParam();
    CRecentFileList list("Recent File List", "File%d", 4);
    list.MergeWith(row.read); // as read at start: nothing of this run's yet
    for (const CString& path : row.added)
        list.Add(path);
    for (int i = 0; i < row.removedFirst; ++i)
        list.Remove(0);
    list.MergeWith(row.current);
    std::vector<CString> merged;
    for (int i = 0; i < list.GetCount(); ++i)
        merged.push_back(list[i]);
    EXPECT_EQ(merged, row.merged);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RecentFileMergeTest,
    testing::Values(
        Merge{"FirstToEndFindsNothingNew",
              {"old"},
              {"a", "b", "e"},
              0,
              {"old"},
              {"e", "b", "a", "old"}},
        Merge{"SecondToEndKeepsTheFirstsFiles",
              {"old"},
              {"c"},
              0,
              {"e", "b", "a", "old"},
              {"c", "e", "b", "a"}},
        Merge{"OtherOrderFirst", {"old"}, {"c"}, 0, {"old"}, {"c", "old"}},
        Merge{"OtherOrderSecond", {"old"}, {"a", "b", "e"}, 0, {"c", "old"}, {"e", "b", "a", "c"}},
        Merge{"ANameIsListedOnce", {}, {"x"}, 0, {"y", "x"}, {"x", "y"}},
        Merge{"AFileThisRunDroppedStaysDropped", {"gone", "k"}, {}, 1, {"gone", "k"}, {"k"}},
        Merge{"NothingNewKeepsTheOthersList", {"old"}, {}, 0, {"n1", "n2"}, {"n1", "n2"}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
