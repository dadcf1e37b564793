/*
 * Feeds texts made in memory to ReadCellTableFrom and checks the table and the problems it
 * returns. Most tests start from numbered reference integers, which are turned into tokens, laid
 * out as text and read into a table full of garbage; ExpectReadAsFarAs then works out the same
 * integers again and compares. It takes the number of integers read per file, so one check serves
 * good files and files that break off. Further tests cover the range of values, the wording of
 * problems, the quoting of odd bytes and the byte limit.
 */
#include "CellTableReader.h"
#include "CellTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

namespace {

// With no padding, equal cells have equal bytes, so memcmp cannot fail over bytes that belong to
// no member.
static_assert(std::has_unique_object_representations_v<Cell>, "cells compare bytewise");

// The order is that of the texts passed to ReadCellTableFrom, and the values serve as indexes into
// an array of three texts.
enum File { kAdjacency, kCoChannel, kHome };

// Every integer of the reference files is nonzero, so an entry left unread shows as 0.
std::int64_t ReferenceValue(File file, int n) {
    // Adjacency values run from 1 to 7 and co-channel values from 10 to 14, so a mix-up of the two
    // files shows. Home integers rise by 3 (1, 4, 7, up to 112), so each one tells its place.
    switch (file) {
    case kAdjacency:
        return n % 7 + 1;
    case kCoChannel:
        return n % 5 + 10;
    case kHome:
        return 3 * n + 1;
    }
    return 0;
}

std::vector<std::string> ReferenceTokens(File file) {
    std::vector<std::int64_t> values;
    for (int n = 0; n < (file == kHome ? kHomeIntegers : kMatrixIntegers); ++n)
        values.push_back(ReferenceValue(file, n));
    return Tokens(values);
}

std::string ReferenceText(File file, Layout layout) {
    // Triangle rows mean nothing for home points, so a row per line becomes a point per line
    // there.
    return LayOut(ReferenceTokens(file),
                  file == kHome && layout == Layout::RowPerLine ? Layout::PointPerLine : layout);
}

// A table whose every byte is garbage, as a freshly allocated one may be.
CellTable GarbageTable() {
    CellTable table;
    // The byte 0x5A is 90, which no reference relation entry has, so an entry the reader forgot to
    // write cannot pass for a read one or a cleared one.
    std::memset(static_cast<void*>(table.data()), 0x5A, sizeof table);
    return table;
}

// The table holds the first `read` integers of each reference file and 0 everywhere else.
void ExpectReadAsFarAs(const CellTable& table, int adjacencyRead, int coChannelRead, int homeRead) {
    // Each integer is checked at its own place and at the mirrored one: n = 1 is entry 1 of cell 2
    // and also entry 2 of cell 1.
    for (int n = 0; n < kMatrixIntegers; ++n) {
        auto [i, j] = PositionOf(n);
        auto adjacency =
            static_cast<std::uint8_t>(n < adjacencyRead ? ReferenceValue(kAdjacency, n) : 0);
        auto coChannel =
            static_cast<std::uint8_t>(n < coChannelRead ? ReferenceValue(kCoChannel, n) : 0);
        EXPECT_EQ(table[i].adjacency[j], adjacency) << "cell " << i << " entry " << j;
        EXPECT_EQ(table[j].adjacency[i], adjacency) << "cell " << j << " entry " << i;
        EXPECT_EQ(table[i].coChannel[j], coChannel) << "cell " << i << " entry " << j;
        EXPECT_EQ(table[j].coChannel[i], coChannel) << "cell " << j << " entry " << i;
    }
    for (int n = 0; n < kHomeIntegers; ++n) {
        // Two integers make a point, x first: n = 5 is the y of cell 3, as 5 / 2 + 1 = 3 and 5 is
        // odd.
        const CellPoint& home = table[n / 2 + 1].home;
        EXPECT_EQ(n % 2 == 0 ? home.x : home.y, n < homeRead ? ReferenceValue(kHome, n) : 0)
            << "home integer " << n;
    }
    // Reading assigns no channels, but it must clear the garbage in them.
    for (int i = 1; i <= kCellCount; ++i)
        EXPECT_EQ(table[i].channel, 0);
}

struct LayoutCase {
    const char* name;
    Layout layout;
    const char* extra; // appended to every file
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class ReaderLayout : public testing::TestWithParam<LayoutCase> {};

// However the integers are spread over lines, and whatever follows the last one needed, the table
// is the same and no problem is reported.
TEST_P(ReaderLayout, GivesTheSameTable) {
    const LayoutCase& c = GetParam();
    std::string adjacency = ReferenceText(kAdjacency, c.layout) + c.extra;
    std::string coChannel = ReferenceText(kCoChannel, c.layout) + c.extra;
    std::string home = ReferenceText(kHome, c.layout) + c.extra;
    CellTable table = GarbageTable();
    EXPECT_TRUE(ReadCellTableFrom(table, {adjacency, coChannel, home}).empty());
    ExpectReadAsFarAs(table, kMatrixIntegers, kMatrixIntegers, kHomeIntegers);
}

// In the fifth case "x?!" would be a problem if it were looked at; the reader must have stopped
// after the last integer it needs.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReaderLayout,
    testing::Values(LayoutCase{"OneLine", Layout::OneLine, ""},
                    LayoutCase{"OnePerLine", Layout::OnePerLine, ""},
                    LayoutCase{"RowPerLine", Layout::RowPerLine, ""},
                    LayoutCase{"ExtraIntegersIgnored", Layout::RowPerLine, "9 9 9\n-4 300\n"},
                    LayoutCase{"NothingAfterTheLastNeededIsRead", Layout::OneLine, " 1 2 x?!\n"},
                    LayoutCase{"TrailingWhitespace", Layout::OneLine, "\t\v\f \r\n\r\n"}),
    [](const testing::TestParamInfo<LayoutCase>& testCase) { return testCase.param.name; });

TEST(Reader, CrLfLineEndsAndOtherWhitespaceReadAsSpace) {
    std::string crlf = ReferenceText(kAdjacency, Layout::RowPerLine);
    // After the insertion the newline stands at at + 1, so the search goes on at at + 2; starting
    // any earlier would find the same newline for ever.
    for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2))
        crlf.insert(at, "\r");
    std::string mixed = "\t\f" + ReferenceText(kCoChannel, Layout::OneLine);
    std::string home = "\r\n" + ReferenceText(kHome, Layout::OnePerLine);
    CellTable table = GarbageTable();
    EXPECT_TRUE(ReadCellTableFrom(table, {crlf, mixed, home}).empty());
    ExpectReadAsFarAs(table, kMatrixIntegers, kMatrixIntegers, kHomeIntegers);
}

TEST(Reader, FifthRowSetsOnlyItsNonzeroEntriesAndTheirMirrors) {
    std::vector<std::int64_t> values(kMatrixIntegers, 0);
    const std::int64_t fifthRow[] = {1, 0, 0, 1, 0};
    // Rows 1 to 4 hold 1 + 2 + 3 + 4 = 10 integers, so row 5 starts at index 10. Its ones relate
    // cell 5 to cells 1 and 4.
    std::copy(std::begin(fifthRow), std::end(fifthRow), values.begin() + 10);
    std::string adjacency = LayOut(Tokens(values), Layout::RowPerLine);
    CellTable table = GarbageTable();
    // The two empty texts cause problems of their own, which do not matter here and are not looked
    // at.
    ReadCellTableFrom(table, {adjacency, "", ""});
    const std::uint8_t expectedRow5[] = {0, 1, 0, 0, 1, 0};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(table[5].adjacency[k], expectedRow5[k]) << "entry " << k;
        EXPECT_EQ(table[k].adjacency[5], expectedRow5[k]) << "cell " << k;
    }
    for (int i = 1; i <= kCellCount; ++i)
        for (int k = 1; k <= kCellCount; ++k)
            if (i != 5 && k != 5) {
                // Outside row 5 and column 5 the table must be 0, so no entry has been written to
                // a neighbouring row.
                EXPECT_EQ(table[i].adjacency[k], 0) << i << "," << k;
            }
}

struct ValueCase {
    const char* token;
    std::uint8_t entry;      // as a relation entry
    std::int32_t coordinate; // as a home coordinate
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.token;
}

class ReaderValue : public testing::TestWithParam<ValueCase> {};

// The same token goes through all three files, since a relation entry and a coordinate keep
// different parts of it: "-256" is 0 as an entry and -256 as a coordinate.
TEST_P(ReaderValue, KeepsLowEightBitsInRelationsAndAllInHomes) {
    const ValueCase& c = GetParam();
    std::vector<std::string> matrix = ReferenceTokens(kAdjacency);
    matrix[1] = c.token; // cell 2, entry 1
    std::vector<std::string> home = ReferenceTokens(kHome);
    home[2] = c.token; // x of cell 2
    std::string adjacency = LayOut(matrix, Layout::OneLine);
    std::string coChannel = adjacency;
    std::string homes = LayOut(home, Layout::OneLine);
    CellTable table = GarbageTable();
    EXPECT_TRUE(ReadCellTableFrom(table, {adjacency, coChannel, homes}).empty());
    EXPECT_EQ(table[2].adjacency[1], c.entry);
    EXPECT_EQ(table[1].adjacency[2], c.entry);
    EXPECT_EQ(table[2].coChannel[1], c.entry);
    EXPECT_EQ(table[1].coChannel[2], c.entry);
    EXPECT_EQ(table[2].home.x, c.coordinate);
}

// An entry is the value modulo 256, so -1 gives 255 and 2147483647, whose low 8 bits are all set,
// gives 255 too. The smallest int is written as a difference because 2147483648 by itself does not
// fit in int.
INSTANTIATE_TEST_SUITE_P(Cells, ReaderValue,
                         testing::Values(ValueCase{"2", 2, 2}, ValueCase{"256", 0, 256},
                                         ValueCase{"-1", 255, -1}, ValueCase{"+7", 7, 7},
                                         ValueCase{"-0", 0, 0}, ValueCase{"0012", 12, 12},
                                         ValueCase{"-256", 0, -256},
                                         ValueCase{"2147483647", 255, 2147483647},
                                         ValueCase{"-2147483648", 0, -2147483647 - 1}));

// One fault in one file, with the exact and only problem it should cause.
struct BadInputCase {
    const char* name;
    File file;
    int at;            // index of the integer that is replaced, or where the file ends
    const char* token; // replaces integer `at`; null to end the file before it
    const char* diagnostic;
};

void PrintTo(const BadInputCase& c, std::ostream* out) {
    *out << c.name;
}

class ReaderBadInput : public testing::TestWithParam<BadInputCase> {};

TEST_P(ReaderBadInput, IsReportedAndTheRestOfThatFileIsZero) {
    const BadInputCase& c = GetParam();
    std::string texts[3];
    for (File file : {kAdjacency, kCoChannel, kHome}) {
        std::vector<std::string> tokens = ReferenceTokens(file);
        // Either swaps one token, leaving the later ones in place so that it would show if they
        // were read, or cuts the file before it.
        if (file == c.file && c.token)
            tokens[c.at] = c.token;
        else if (file == c.file)
            tokens.resize(c.at);
        texts[file] = LayOut(tokens, file == kHome ? Layout::PointPerLine : Layout::RowPerLine);
    }
    CellTable table = GarbageTable();
    EXPECT_EQ(Described(ReadCellTableFrom(table, {texts[0], texts[1], texts[2]})),
              std::vector<std::string>{c.diagnostic});
    // The index of the bad integer is also the number of good ones before it, so it can be passed
    // as the count read. The other two files must have been read to their end.
    ExpectReadAsFarAs(table, c.file == kAdjacency ? c.at : kMatrixIntegers,
                      c.file == kCoChannel ? c.at : kMatrixIntegers,
                      c.file == kHome ? c.at : kHomeIntegers);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ReaderBadInput,
    testing::Values(BadInputCase{"Letters", kAdjacency, 7, "x1",
                                 "tessaraAdj.in:4: expected an integer, found \"x1\""},
                    BadInputCase{"DigitsThenLetters", kHome, 5, "12abc",
                                 "tessaraHome.in:3: expected an integer, found \"12abc\""},
                    BadInputCase{"SignAlone", kAdjacency, 189, "+",
                                 "tessaraAdj.in:19: expected an integer, found \"+\""},
                    BadInputCase{"TwoSigns", kHome, 37, "--1",
                                 "tessaraHome.in:19: expected an integer, found \"--1\""},
                    BadInputCase{"Hexadecimal", kCoChannel, 3, "0x10",
                                 "tessaraCoc.in:3: expected an integer, found \"0x10\""},
                    BadInputCase{"Expression", kCoChannel, 10, "1-2",
                                 "tessaraCoc.in:5: expected an integer, found \"1-2\""},
                    BadInputCase{"ControlBytesEscaped", kAdjacency, 0, "\x01\"z\xff",
                                 "tessaraAdj.in:1: expected an integer, found \"\\x01\"z\\xff\""},
                    BadInputCase{"LongTokenShortened", kAdjacency, 0,
                                 "1234567890123456789012345678901234567890123456789",
                                 "tessaraAdj.in:1: integer out of range: "
                                 "\"1234567890123456789012345678901234567890\"..."},
                    BadInputCase{"TooLarge", kAdjacency, 1, "99999999999",
                                 "tessaraAdj.in:2: integer out of range: \"99999999999\""},
                    BadInputCase{"JustAboveInt", kHome, 0, "2147483648",
                                 "tessaraHome.in:1: integer out of range: \"2147483648\""},
                    BadInputCase{"JustBelowInt", kCoChannel, 0, "-2147483649",
                                 "tessaraCoc.in:1: integer out of range: \"-2147483649\""},
                    BadInputCase{"ShortMatrix", kCoChannel, 37, nullptr,
                                 "tessaraCoc.in:9: ended after 37 of 190 integers"},
                    BadInputCase{"HomeMissingLastY", kHome, 37, nullptr,
                                 "tessaraHome.in:19: ended after 37 of 38 integers"},
                    BadInputCase{"EmptyFile", kAdjacency, 0, nullptr,
                                 "tessaraAdj.in: ended after 0 of 190 integers"}),
    [](const testing::TestParamInfo<BadInputCase>& testCase) { return testCase.param.name; });

TEST(Reader, ReportsEveryBadFileInFileOrder) {
    CellTable table = GarbageTable();
    std::vector<std::string> diagnostics =
        Described(ReadCellTableFrom(table, {"1 2\r\n3 x", "  \n", "5"}));
    EXPECT_EQ(diagnostics,
              (std::vector<std::string>{"tessaraAdj.in:2: expected an integer, found \"x\"",
                                        "tessaraCoc.in:1: ended after 0 of 190 integers",
                                        "tessaraHome.in:1: ended after 1 of 38 integers"}));
    // The integers 1, 2 and 3 read before the x stay in the table, the 2 in both halves.
    EXPECT_EQ(table[1].adjacency[1], 1);
    EXPECT_EQ(table[2].adjacency[1], 2);
    EXPECT_EQ(table[1].adjacency[2], 2);
    EXPECT_EQ(table[2].adjacency[2], 3);
    EXPECT_EQ(table[3].adjacency[1], 0);
    EXPECT_EQ(table[1].home.x, 5);
    EXPECT_EQ(table[1].home.y, 0);
}

TEST(Reader, LeavesRecordZeroAndEntryZeroOfEveryRowAlone) {
    CellTable table = GarbageTable();
    // Cells and entries count from 1, so index 0 is not the reader's to write: the garbage there
    // has to survive, byte for byte.
    const CellTable before = table;
    std::string adjacency = ReferenceText(kAdjacency, Layout::OneLine);
    ReadCellTableFrom(table, {adjacency, adjacency, ReferenceText(kHome, Layout::OneLine)});
    EXPECT_EQ(std::memcmp(&table[0], &before[0], sizeof(Cell)), 0);
    for (int i = 1; i <= kCellCount; ++i) {
        EXPECT_EQ(table[i].adjacency[0], before[i].adjacency[0]);
        EXPECT_EQ(table[i].coChannel[0], before[i].coChannel[0]);
    }
}

// The token is a std::string and not a char pointer, as it may hold a NUL byte.
struct ShownTokenCase {
    const char* name;
    std::string token;
    std::string shown; // between "found " and the end of the diagnostic
};

void PrintTo(const ShownTokenCase& c, std::ostream* out) {
    *out << c.name;
}

class ReaderShownToken : public testing::TestWithParam<ShownTokenCase> {};

// What a diagnostic quotes reads back as exactly the bytes found, whatever follows an escape: the
// token is what stands between the first and the last quote, a quote in it standing for itself,
// and a UTF-8 character that is no control as found.
TEST_P(ReaderShownToken, ReadsBackUnambiguously) {
    // The other two files are complete, so the single problem expected is the one about the token.
    const ShownTokenCase& c = GetParam();
    CellTable table = GarbageTable();
    const std::vector<std::string> diagnostics = Described(
        ReadCellTableFrom(table, {c.token + "\n", ReferenceText(kCoChannel, Layout::OneLine),
                                  ReferenceText(kHome, Layout::OneLine)}));
    EXPECT_EQ(diagnostics,
              std::vector<std::string>{"tessaraAdj.in:1: expected an integer, found " + c.shown});
}

using namespace std::string_literals;

// After a \x escape, a character that is a hex digit is escaped as well, or it would read as part
// of the escape: the 0 after a NUL becomes \x30, while g may stand as it is. \e takes no digits,
// so the 0 after it stays. A lone \x80 is not valid UTF-8 and is escaped; \xc3\xa9 is a character
// and is kept. The literals are split so that the compiler does not take the next digit into its
// own escape.
INSTANTIATE_TEST_SUITE_P(
    Cells, ReaderShownToken,
    testing::Values(ShownTokenCase{"NulThenDigit",
                                   "1\0"s
                                   "0",
                                   R"("1\x00\x30")"},
                    ShownTokenCase{"NulThenHexLetters",
                                   "\0"s
                                   "aF9g",
                                   R"("\x00\x61\x46\x39g")"},
                    ShownTokenCase{"BackslashThenX", R"(\x00)", R"("\\x00")"},
                    ShownTokenCase{"QuoteAndBackslash", R"(1"\2)", R"("1"\\2")"},
                    ShownTokenCase{"EscapeThenDigit",
                                   "\x1b"
                                   "0",
                                   R"("\e0")"},
                    ShownTokenCase{"DeleteAndHighBytes", "\x7f\x80\xc3\xa9z",
                                   "\"\\x7f\\x80\xc3\xa9z\""},
                    ShownTokenCase{"LongerThanShown", std::string(40, '\x01') + "23",
                                   "\"" +
                                       [] {
                                           // The limit of 40 counts bytes of the token, not
                                           // characters shown, so 40 escapes of four characters
                                           // appear before the dots.
                                           std::string shown;
                                           for (int i = 0; i < 40; ++i)
                                               shown += "\\x01";
                                           return shown;
                                       }() +
                                       "\"..."}),
    [](const testing::TestParamInfo<ShownTokenCase>& testCase) { return testCase.param.name; });

// Made when the case runs, as a text of megabytes is slow to copy about under the sanitizers.
struct ByteLimitCase {
    const char* name;
    // A plain function pointer, hence the + before the lambdas in the table, which turns them into
    // one.
    std::string (*adjacency)();
    std::uint64_t bytes;
    const char* diagnostic;
};

void PrintTo(const ByteLimitCase& c, std::ostream* out) {
    *out << c.name;
}

class ReaderByteLimit : public testing::TestWithParam<ByteLimitCase> {};

// The limit holds for every file; only the adjacency file's report is looked at.
TEST_P(ReaderByteLimit, StopsThereAndSaysSo) {
    const ByteLimitCase& c = GetParam();
    CellReadLimits limits;
    limits.bytes = c.bytes;
    // The two empty files add problems of their own after the first, so the test looks at the
    // front of the list.
    CellTable table = GarbageTable();
    const std::vector<std::string> diagnostics =
        Described(ReadCellTableFrom(table, {c.adjacency(), "", ""}, limits));
    ASSERT_FALSE(diagnostics.empty());
    EXPECT_EQ(diagnostics.front(), c.diagnostic);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ReaderByteLimit,
    testing::Values(ByteLimitCase{"BlankLines", +[] { return std::string(5000, '\n'); }, 1024,
                                  "tessaraAdj.in:1024: no integer in the first 1 KiB"},
                    ByteLimitCase{"Spaces", +[] { return std::string(3 << 20, ' ') + "1"; },
                                  2 << 20, "tessaraAdj.in:1: no integer in the first 2 MiB"},
                    ByteLimitCase{"SpacesAfterSomeIntegers",
                                  +[] { return "1\n2 3\n" + std::string(600, ' '); }, 500,
                                  "tessaraAdj.in:3: only 3 of 190 integers in the first 500 bytes"},
                    ByteLimitCase{"CutInsideAToken", +[] { return "1 2 " + std::string(20, '9'); },
                                  10,
                                  "tessaraAdj.in:1: only 2 of 190 integers in the first 10 bytes"}),
    [](const testing::TestParamInfo<ByteLimitCase>& testCase) { return testCase.param.name; });

TEST(Reader, ByteLimitDoesNotCutAFileThatFits) {
    const std::string matrix = ReferenceText(kAdjacency, Layout::RowPerLine);
    CellReadLimits limits;
    // Exactly the length of the text, so the limit includes its last byte. The home text is
    // shorter and fits as well.
    limits.bytes = matrix.size();
    CellTable table = GarbageTable();
    EXPECT_TRUE(
        ReadCellTableFrom(table, {matrix, matrix, ReferenceText(kHome, Layout::OneLine)}, limits)
            .empty());
    // Integer 189 is 189 % 7 + 1 = 1, the last entry of cell 19. It stands next to the limit and
    // must not be taken for a token cut short.
    const auto last = static_cast<std::uint8_t>(ReferenceValue(kAdjacency, kMatrixIntegers - 1));
    EXPECT_EQ(table[kCellCount].adjacency[kCellCount], last);
    EXPECT_EQ(table[kCellCount].coChannel[kCellCount], last);
}

} // namespace
