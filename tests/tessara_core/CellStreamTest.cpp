#include "CellStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A byte limit is 64-bit on every machine: on a 32-bit one, a limit of 4 GiB or more cut to a
// size_t would hand out a short block or none at all.
struct LimitCase {
    const char* name;
    std::uint64_t byteLimit;
    std::vector<std::string> blocks;
    CellStream::End end;
};

void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class CellStreamLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(CellStreamLimit, HandsOutTheTextUpToTheLimit) {
    const LimitCase& c = GetParam();
    CellStream stream = CellStream::OverText("1 2 3", c.byteLimit);
    std::vector<std::string> blocks;
    for (std::string_view block = stream.Next(); !block.empty(); block = stream.Next())
        blocks.emplace_back(block);
    EXPECT_EQ(blocks, c.blocks);
    EXPECT_EQ(stream.Ended(), c.end);
    EXPECT_EQ(stream.ByteLimit(), c.byteLimit);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, CellStreamLimit,
    testing::Values(LimitCase{"Three", 3, {"1 2"}, CellStream::End::kByteLimit},
                    LimitCase{"TheTextsLength", 5, {"1 2 3"}, CellStream::End::kByteLimit},
                    LimitCase{
                        "FourGiB", std::uint64_t{1} << 32, {"1 2 3"}, CellStream::End::kEndOfFile},
                    LimitCase{"FourGiBAndThree",
                              (std::uint64_t{1} << 32) + 3,
                              {"1 2 3"},
                              CellStream::End::kEndOfFile},
                    LimitCase{"Largest", UINT64_MAX, {"1 2 3"}, CellStream::End::kEndOfFile}));

} // namespace
