// Line numbers in diagnostics: long runs of line ends of every kind, and counts past what 32 bits
// hold, which a stream starting at a given line reaches without billions of real lines.

#include "IntegerScanner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

std::string Repeated(const std::string& piece, std::int64_t times) {
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (std::int64_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The texts of millions of bytes are made when their case runs: the cases themselves are made,
// and copied, each time ctest starts the binary for one case.
struct LineCase {
    const char* name;
    std::int64_t linesBefore;
    std::string (*text)();
    int expected; // integers asked for
    std::string diagnostic;
};

void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class LineCount : public testing::TestWithParam<LineCase> {};

TEST_P(LineCount, NamesTheLineOfTheProblem) {
    const LineCase& c = GetParam();
    const std::string text = c.text();
    IntegerScanner scanner("cells", CellStream::OverText(text, UINT64_MAX), c.linesBefore);
    for (int n = 0; n < c.expected && scanner.Next(); ++n) {
    }
    const std::optional<CellFileProblem> problem = scanner.Problem(c.expected);
    EXPECT_EQ(problem ? Describe(*problem) : std::string(), c.diagnostic);
}

constexpr std::int64_t kMillion = 1'000'000;
constexpr std::int64_t kIntMax = 2'147'483'647;

INSTANTIATE_TEST_SUITE_P(
    Cells, LineCount,
    testing::Values(
        LineCase{"MillionsOfLfs", 0, +[] { return Repeated("\n", 3 * kMillion) + "x"; }, 1,
                 "cells:3000001: expected an integer, found \"x\""},
        LineCase{"MillionsOfCrLfs", 0, +[] { return Repeated("\r\n", 2 * kMillion) + "7 y"; }, 2,
                 "cells:2000001: expected an integer, found \"y\""},
        LineCase{"MillionsOfCrs", 0, +[] { return "1" + Repeated("\r", 2 * kMillion); }, 2,
                 "cells:2000000: ended after 1 of 2 integers"},
        LineCase{"BlankLinesPastInt", kIntMax - 1, +[] { return std::string("\n\n\n\nx"); }, 1,
                 "cells:2147483651: expected an integer, found \"x\""},
        LineCase{"EndPastUnsignedInt", 4'294'967'295, +[] { return std::string("5\n\n"); }, 2,
                 "cells:4294967297: ended after 1 of 2 integers"},
        LineCase{"TokenOnTheLineItStarts", kIntMax,
                 +[] { return std::string("\r\n1\n\r\n\r22222222222"); }, 3,
                 "cells:2147483652: integer out of range: \"22222222222\""},
        LineCase{"EmptyStreamIsLineZero", 0, +[] { return std::string(""); }, 1,
                 "cells: ended after 0 of 1 integers"}),
    [](const testing::TestParamInfo<LineCase>& testCase) { return testCase.param.name; });

} // namespace
