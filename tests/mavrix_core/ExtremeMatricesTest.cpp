#include "GaussSolver.h"
#include "MatrixOperations.h"
#include "MatrixTestSupport.h"

#include <limits>
#include <ostream>

// Products, inverses and solutions at the edges of the double range, with infinities, NaN and
// signed zeros. Each expected element is every step of the algorithm, in its order, rounded once
// to double from the exact result, worked out apart from the cores. A NaN that an operation makes
// is kNewNaN; one that it is given (kNaN, positive) passes on as it came.
namespace extreme_matrices_test {

using Vector = std::array<double, 3>;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = 0x1.fffffffffffffp+1023;

// Their product rounds to the largest double; rounded to 64 bits first it would be infinite.
constexpr double kToMaxLeft = 0x1.7be0e9cb5cff9p+511;
constexpr double kToMaxRight = 0x1.59095d02b3d12p+512;
// Their product is exactly halfway between the largest double and 2^1024: infinite.
constexpr double kHalfwayLeft = 0x1.8p+486;
constexpr double kHalfwayRight = 0x1.5555555555555p+537;
// Their reciprocals are subnormal and rounded twice would be one off in the last bit.
constexpr double kSubnormalReciprocalUp = 0x1.fcf1893539a08p+1022;
constexpr double kSubnormalReciprocalDown = 0x1.0fc6efd1ef1fap+1022;

struct ProductCase {
    const char* name;
    Rows left;
    Rows right;
    Rows expected;
};

void PrintTo(const ProductCase& c, std::ostream* os) {
    *os << c.name;
}

class ExtremeProductTest : public testing::TestWithParam<ProductCase> {};

TEST_P(ExtremeProductTest, RoundsEveryStepToDouble) {
    const ProductCase& c = GetParam();
    Matrix3 result;
    MatrixProduct(result, MakeMatrix(c.left), MakeMatrix(c.right));
    ExpectSameBits(result, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Products, ExtremeProductTest,
    testing::Values(
        // (1,1) overflows at its second step and stays infinite, where a wider exponent would
        // come back to 2^1023; (2,2) is just below the largest double, (2,3) subnormal; the
        // negative zeros sum to a positive one.
        ProductCase{"NearTheLimits",
                    {{{0x1p+1023, 0x1p+1023, -0x1p+1023},
                      {0x1.c1fe77dfb7bd4p+511, 0x1.a7bc90a20ff9p+0, 0},
                      {-0.0, -0.0, -0.0}}},
                    {{{1, 0x1.2346655a2ec5p+512, 0}, {1, 0, 0x0.01de4450a8b9p-1022}, {1, 0, 0}}},
                    {{{kInf, kInf, 0x1.de4450a8b9p-7},
                      {0x1.c1fe77dfb7bd4p+511, 0x1.ffffffffffffdp+1023, 0x0.0317a329a7381p-1022},
                      {0, 0, 0}}}},
        ProductCase{"InfinitiesAndNaN",
                    {{{kInf, 0, 0}, {1, 1, 0}, {0, 0, -0.0}}},
                    {{{0, 1, -3}, {kNaN, 0, 0}, {kInf, 2, -2}}},
                    {{{kNewNaN, kInf, -kInf}, {kNewNaN, 1, -3}, {kNewNaN, 0, 0}}}}));

struct InverseCase {
    const char* name;
    Rows input;
    Rows expected;
    Rows reducedInput;
};

void PrintTo(const InverseCase& c, std::ostream* os) {
    *os << c.name;
}

class ExtremeInverseTest : public testing::TestWithParam<InverseCase> {};

TEST_P(ExtremeInverseTest, RoundsEveryStepToDouble) {
    const InverseCase& c = GetParam();
    Matrix3 input = MakeMatrix(c.input);
    Matrix3 result;
    MatrixInverse(result, input);
    ExpectSameBits(result, c.expected);
    ExpectSameBits(input, c.reducedInput);
}

INSTANTIATE_TEST_SUITE_P(
    Inverses, ExtremeInverseTest,
    testing::Values(InverseCase{"SubnormalQuotients",
                                {{{kSubnormalReciprocalUp, 0, 0},
                                  {0, kSubnormalReciprocalDown, 0},
                                  {0, 0, 0x0.8p-1022}}},
                                {{{0x0.80c4ca718d9f7p-1022, 0, 0},
                                  {0, 0x0.f12387ac11025p-1022, 0},
                                  {0, 0, 0x1p+1023}}},
                                {{{kSubnormalReciprocalUp, 0, 0},
                                  {0, kSubnormalReciprocalDown, 0},
                                  {0, 0, 0x0.8p-1022}}}},
                    InverseCase{"ProductToTheLargestDouble",
                                {{{1, kToMaxLeft, 0}, {0, 1, -kToMaxRight}, {0, 0, 1}}},
                                {{{1, -kToMaxLeft, -kMax}, {0, 1, kToMaxRight}, {0, 0, 1}}},
                                {{{1, kToMaxLeft, 0}, {0, 1, -kToMaxRight}, {0, 0, 1}}}},
                    InverseCase{"ProductHalfwayAboveTheLargestDouble",
                                {{{1, kHalfwayLeft, 0}, {0, 1, -kHalfwayRight}, {0, 0, 1}}},
                                {{{1, -kHalfwayLeft, -kInf}, {0, 1, kHalfwayRight}, {0, 0, 1}}},
                                {{{1, kHalfwayLeft, 0}, {0, 1, -kHalfwayRight}, {0, 0, 1}}}},
                    // Zero times the infinite pivot leaves NaN below it, which nothing reads again.
                    InverseCase{"NegativeInfinitePivot",
                                {{{-kInf, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
                                {{{-0.0, -0.0, -0.0}, {0, 1, 0}, {0, 0, 1}}},
                                {{{-kInf, 0, 0}, {kNewNaN, 1, 0}, {kNewNaN, 0, 1}}}},
                    InverseCase{"SubnormalPivot",
                                {{{0x0.0000000000001p-1022, 1, 0}, {1, 1, 0}, {0, 0, 1}}},
                                {{{kNewNaN, kNewNaN, kNewNaN},
                                  {kNewNaN, kNewNaN, kNewNaN},
                                  {kNewNaN, kNewNaN, kNewNaN}}},
                                {{{0x0.0000000000001p-1022, 1, 0},
                                  {-kInf, -kInf, kNewNaN},
                                  {kNewNaN, kNewNaN, kNewNaN}}}},
                    InverseCase{"NaNPivot",
                                {{{1, 0, 0}, {0, kNaN, 0}, {0, 0, 1}}},
                                {{{kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}}},
                                {{{1, 0, 0}, {0, kNaN, 0}, {kNaN, kNaN, kNaN}}}}));

struct SolveCase {
    const char* name;
    Rows a;
    Vector b;
    Vector x;
    Vector reducedB;
    Rows reducedA;
};

void PrintTo(const SolveCase& c, std::ostream* os) {
    *os << c.name;
}

class ExtremeSolveTest : public testing::TestWithParam<SolveCase> {};

TEST_P(ExtremeSolveTest, RoundsEveryStepToDouble) {
    const SolveCase& c = GetParam();
    Matrix3 a = MakeMatrix(c.a);
    double b[4] = {0, c.b[0], c.b[1], c.b[2]};
    double x[4] = {0, 7, 7, 7};
    GaussSolve(a, b, x);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(SameBits(x[i], c.x[i - 1]))
            << "x" << i << " is " << std::hexfloat << x[i] << ", expected " << c.x[i - 1];
        EXPECT_TRUE(SameBits(b[i], c.reducedB[i - 1]))
            << "b" << i << " is " << std::hexfloat << b[i] << ", expected " << c.reducedB[i - 1];
    }
    ExpectSameBits(a, c.reducedA);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, ExtremeSolveTest,
    testing::Values(
        SolveCase{"SubnormalQuotients",
                  {{{kSubnormalReciprocalUp, 0, 0}, {0, kSubnormalReciprocalDown, 0}, {0, 0, 2}}},
                  {1, 1, 0x0.0000000000003p-1022},
                  {0x0.80c4ca718d9f7p-1022, 0x0.f12387ac11025p-1022, 0x0.0000000000002p-1022},
                  {1, 1, 0x0.0000000000003p-1022},
                  {{{kSubnormalReciprocalUp, 0, 0}, {0, kSubnormalReciprocalDown, 0}, {0, 0, 2}}}},
        SolveCase{"EliminationToTheLargestDouble",
                  {{{1, 0, 0}, {kToMaxRight, 1, 0}, {0, 0, 1}}},
                  {kToMaxLeft, 0, 5},
                  {kToMaxLeft, -kMax, 5},
                  {kToMaxLeft, -kMax, 5},
                  {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        // The infinite b2 times a zero multiplier makes b3 NaN, and zero times x2 makes x1 NaN.
        SolveCase{"EliminationOverflowing",
                  {{{1, 0, 0}, {kHalfwayRight, 1, 0}, {0, 0, 1}}},
                  {kHalfwayLeft, 0, 5},
                  {kNewNaN, kNewNaN, kNewNaN},
                  {kHalfwayLeft, -kInf, kNewNaN},
                  {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
        // Elimination turns b2's negative zero positive; x3 underflows to a negative zero.
        SolveCase{"SignedZeros",
                  {{{-1, 0, 0}, {0, 2, 0}, {0, 0, -0x1p+1023}}},
                  {0, -0.0, 0x0.0000000000001p-1022},
                  {-0.0, 0, -0.0},
                  {0, 0, 0x0.0000000000001p-1022},
                  {{{-1, 0, 0}, {0, 2, 0}, {0, 0, -0x1p+1023}}}},
        // Singular but for rounding: the last pivot is what the rounding left, -2^-52.
        SolveCase{"NearlySingular",
                  {{{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}},
                  {1, 2, 3},
                  {-0x1.5555555555554p+0, 0x1.5555555555555p+1, 0x1p+1},
                  {1, -0x1p+1, -0x1p-51},
                  {{{0x1.999999999999ap-4, 0x1.999999999999ap-3, 0x1.3333333333333p-2},
                    {0, -0x1.3333333333334p-2, -0x1.3333333333333p-1},
                    {0, 0, -0x1p-52}}}}));

} // namespace extreme_matrices_test
