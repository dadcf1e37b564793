#include "GaussSolver.h"
#include "MatrixTestSupport.h"
#include "NumberText.h"

#include <array>
#include <ostream>
#include <string>

namespace {

using Vector = std::array<double, 3>;

struct Solution {
    std::array<double, 4> b;
    std::array<double, 4> x;
    Matrix3 reduced;
};

// Element 0 of the vectors is spare; a sentinel there shows whether anything touched it.
constexpr double kSpare = -12345.0;

Solution Solve(const Rows& a, const Vector& b) {
    Solution s{{kSpare, b[0], b[1], b[2]}, {kSpare, 7, 7, 7}, MakeMatrix(a)};
    GaussSolve(s.reduced, s.b.data(), s.x.data());
    return s;
}

struct SolveCase {
    const char* name;
    Rows a;
    Vector b;
    std::array<const char*, 3> labels;
};

void PrintTo(const SolveCase& c, std::ostream* os) {
    *os << c.name;
}

class GaussSolveLabelsTest : public testing::TestWithParam<SolveCase> {};

TEST_P(GaussSolveLabelsTest, ShowsTheSolutionWithSixDecimals) {
    const SolveCase& c = GetParam();
    const Solution s = Solve(c.a, c.b);
    for (int i = 1; i <= 3; ++i) {
        const std::string label = FormatFixed6(s.x[i]);
        EXPECT_EQ(label, c.labels[i - 1]) << "x" << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Systems, GaussSolveLabelsTest,
    testing::Values(SolveCase{"Worked",
                              {{{4, -2, 1}, {2, 5, -3}, {1, 1, 6}}},
                              {3, 3, 21},
                              {"1.000000", "2.000000", "3.000000"}},
                    SolveCase{"Thirds",
                              {{{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}},
                              {1, 2, -1},
                              {"0.333333", "0.666667", "-0.333333"}},
                    // A NaN that the solver makes shows as "-nan" on every architecture.
                    SolveCase{"AllBoxesEmpty", {}, {0, 0, 0}, {"-nan", "-nan", "-nan"}},
                    SolveCase{"ZeroFirstPivot",
                              {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
                              {1, 2, 3},
                              {"-nan", "-nan", "-nan"}},
                    // The infinite x3 times the zero coefficients above it gives not-a-number.
                    SolveCase{"ZeroLastPivot",
                              {{{1, 0, 0}, {0, 1, 0}, {0, 0, 0}}},
                              {1, 2, 3},
                              {"-nan", "-nan", "inf"}},
                    SolveCase{"Identity",
                              {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
                              {1.5, -2.25, 1e6},
                              {"1.500000", "-2.250000", "1000000.000000"}},
                    SolveCase{"NegativeZero",
                              {{{2, 0, 0}, {0, -4, 0}, {0, 0, 1}}},
                              {1, 0, 5},
                              {"0.500000", "-0.000000", "5.000000"}}));

TEST(GaussSolveTest, ReducesTheWorkedExampleStepByStep) {
    const Solution s = Solve({{{4, -2, 1}, {2, 5, -3}, {1, 1, 6}}}, {3, 3, 21});
    ExpectSameBits(s.reduced, {{{4, -2, 1}, {0, 6, -3.5}, {0, 0, 6.625}}});
    EXPECT_EQ(s.b, (std::array<double, 4>{kSpare, 3, 1.5, 19.875}));
    EXPECT_EQ(s.x, (std::array<double, 4>{kSpare, 1, 2, 3}));
}

TEST(GaussSolveTest, RoundsEveryStepInOrder) {
    // Worked out independently step by step; the exact solution is (94, 97, -36) / 35.
    const Solution s = Solve({{{5, -3, 4}, {-4, 2, -7}, {2, 1, 5}}}, {1, 2, 3});
    EXPECT_EQ(Bits(s.x[1]), Bits(0x1.57c57c57c57c7p+1));
    EXPECT_EQ(Bits(s.x[2]), Bits(0x1.62be2be2be2c0p+1));
    EXPECT_EQ(Bits(s.x[3]), Bits(-0x1.0750750750752p+0));
    EXPECT_EQ(Bits(s.b[3]), Bits(0x1.1fffffffffffcp+4));
}

} // namespace
