#pragma once

#include "Matrix3.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

// Matrices written row by row, as in the formulas; rows[0] is row 1.
using Rows = std::array<std::array<double, 3>, 3>;

inline Matrix3 MakeMatrix(const Rows& rows) {
    Matrix3 matrix;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            matrix(i, j) = rows[i - 1][j - 1];
        }
    }
    return matrix;
}

inline std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// The NaN that the cores make from operands that are not NaN (negative, as on x86), and one of
// the other sign, which the cores pass on as they received it.
inline const double kNewNaN = std::bit_cast<double>(std::uint64_t{0xfff8000000000000});
inline const double kPositiveNaN = std::bit_cast<double>(std::uint64_t{0x7ff8000000000000});

// The same bits, NaN's sign and payload included.
inline bool SameBits(double actual, double expected) {
    return Bits(actual) == Bits(expected);
}

// Same bits in every element: catches reordered sums, fused multiply-add and the sign of zero.
inline void ExpectSameBits(const Matrix3& actual, const Rows& expected) {
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_TRUE(SameBits(actual(i, j), expected[i - 1][j - 1]))
                << "element (" << i << "," << j << ") is " << std::hexfloat << actual(i, j)
                << ", expected " << expected[i - 1][j - 1];
        }
    }
}
