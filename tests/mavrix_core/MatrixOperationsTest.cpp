#include "MatrixOperations.h"
#include "MatrixTestSupport.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace {

const Rows kA{{{3, 5, 7}, {-2, 5, -4}, {-4, 2, 1}}};
const Rows kB{{{5, -3, 4}, {-4, 2, -7}, {2, 1, 5}}};
const Rows kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Each step rounded on its own, in the order of the algorithm, worked out independently.
const Rows kProductAA{{{-29, 54, 8}, {0, 7, -38}, {-20, -8, -35}}};
const Rows kInverseB{{{0x1.f15f15f15f160p-2, 0x1.15f15f15f15f1p-1, 0x1.7c57c57c57c5ap-2},
                      {0x1.5f15f15f15f15p-3, 0x1.f15f15f15f15cp-2, 0x1.15f15f15f15f2p-1},
                      {-0x1.d41d41d41d41fp-3, -0x1.41d41d41d41d5p-2, -0x1.d41d41d41d426p-5}}};
const Rows kReducedB{
    {{5, -3, 4}, {0, -0x1.99999999999a0p-2, -0x1.e666666666666p+1}, {0, 0, -0x1.17ffffffffffbp+4}}};
const Rows kInverseA{{{0x1.b9e461b9e4615p-5, 0x1.31ece131ece15p-5, -0x1.d362c9d362c9fp-3},
                      {0x1.31ece131ece14p-4, 0x1.076f89076f891p-3, -0x1.0fef010fef00ep-7},
                      {0x1.0fef010fef011p-4, -0x1.b9e461b9e461dp-4, 0x1.a8e571a8e571bp-4}}};
const Rows kReducedA{
    {{3, 5, 7}, {0, 0x1.0aaaaaaaaaaaap+3, 0x1.5555555555550p-1}, {0, 0, 0x1.347ae147ae147p+3}}};
const Rows kProductQR{{{0x1.7664f17664f17p-4, 0x1.885c81885c817p-5, -0x1.3aaa813aaa815p-4},
                       {0x1.4e17014e17014p-4, 0x1.51f98151f9804p-7, 0x1.af3581af35820p-7},
                       {-0x1.4460c14460c14p-5, -0x1.5e99a15e99a17p-5, 0x1.902181902181bp-5}}};
const Rows kProductPY{{{0x1.6fde7e6fde7e5p+0, -0x1.2ca4fb2ca4fb9p+0, 0x1.aa23feaa23fedp+1},
                       {0x1.09ae7b09ae7b0p+1, 0x1.b2d214b2d214bp+0, -0x1.c392dcc392dcep+0},
                       {-0x1.183fdb183fdb2p+0, 0x1.d47a7dd47a7e8p-2, -0x1.1d0b711d0b718p-2}}};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What a result matrix held before the call must not show through.
Matrix3 Garbage() {
    return MakeMatrix({{{kNaN, 1e300, -1}, {kNaN, kNaN, 7}, {-1e300, kNaN, 0.5}}});
}

struct ProductCase {
    const char* name;
    Rows left;
    Rows right;
    Rows expected;
};

void PrintTo(const ProductCase& c, std::ostream* os) {
    *os << c.name;
}

class MatrixProductTest : public testing::TestWithParam<ProductCase> {};

TEST_P(MatrixProductTest, GivesEveryBitOfTheOrderedSum) {
    const ProductCase& c = GetParam();
    Matrix3 result = Garbage();
    MatrixProduct(result, MakeMatrix(c.left), MakeMatrix(c.right));
    ExpectSameBits(result, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Products, MatrixProductTest,
                         testing::Values(ProductCase{"AxA", kA, kA, kProductAA},
                                         ProductCase{"InverseBxInverseA", kInverseB, kInverseA,
                                                     kProductQR},
                                         ProductCase{"PxY", kProductAA, kProductQR, kProductPY}));

TEST(MatrixProductTest, AcceptsOneMatrixAsBothOperands) {
    const Matrix3 a = MakeMatrix(kA);
    Matrix3 result = Garbage();
    MatrixProduct(result, a, a);
    ExpectSameBits(result, kProductAA);
    ExpectSameBits(a, kA);
}

struct InverseCase {
    const char* name;
    Rows input;
    Rows expected;
    Rows reducedInput;
    // The exact inverse is numerators / denominator.
    Rows numerators;
    double denominator;
};

void PrintTo(const InverseCase& c, std::ostream* os) {
    *os << c.name;
}

class MatrixInverseTest : public testing::TestWithParam<InverseCase> {};

TEST_P(MatrixInverseTest, GivesEveryBitAndLeavesTheReducedInput) {
    const InverseCase& c = GetParam();
    Matrix3 input = MakeMatrix(c.input);
    Matrix3 result = Garbage();
    MatrixInverse(result, input);
    ExpectSameBits(result, c.expected);
    ExpectSameBits(input, c.reducedInput);
}

TEST_P(MatrixInverseTest, IsTheExactInverseWithinRounding) {
    const InverseCase& c = GetParam();
    Matrix3 input = MakeMatrix(c.input);
    Matrix3 result;
    MatrixInverse(result, input);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_NEAR(result(i, j), c.numerators[i - 1][j - 1] / c.denominator, 1e-15)
                << "element (" << i << "," << j << ")";
        }
    }
}

TEST_P(MatrixInverseTest, DoesNotDependOnWhatTheResultHeld) {
    const InverseCase& c = GetParam();
    Matrix3 firstInput = MakeMatrix(c.input);
    Matrix3 secondInput = MakeMatrix(c.input);
    Matrix3 fromGarbage = Garbage();
    Matrix3 fromIdentity = MakeMatrix(kIdentity);
    MatrixInverse(fromGarbage, firstInput);
    MatrixInverse(fromIdentity, secondInput);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(Bits(fromGarbage(i, j)), Bits(fromIdentity(i, j)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inverses, MatrixInverseTest,
    testing::Values(
        InverseCase{
            "B", kB, kInverseB, kReducedB, {{{17, 19, 13}, {6, 17, 19}, {-8, -11, -2}}}, 35},
        InverseCase{
            "A", kA, kInverseA, kReducedA, {{{13, 9, -55}, {18, 31, -2}, {16, -26, 25}}}, 241},
        InverseCase{"Identity", kIdentity, kIdentity, kIdentity, kIdentity, 1}));

TEST(MatrixInverseZeroPivotTest, RunsOnIntoNonFiniteElements) {
    // Invertible, but element (1,1) is the first pivot and nothing exchanges rows.
    Matrix3 input = MakeMatrix({{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}});
    Matrix3 result = MakeMatrix(kIdentity);
    MatrixInverse(result, input);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_FALSE(std::isfinite(result(i, j))) << "element (" << i << "," << j << ")";
        }
    }
}

} // namespace
