#pragma once

#include "Matrix3.h"

// Every product, quotient, sum and difference is rounded to double on its own, on every
// architecture (StrictArithmetic.h).

// result = left x right. The result must be another matrix than either operand;
// both operands may be the same matrix.
void MatrixProduct(Matrix3& result, const Matrix3& left, const Matrix3& right);

// result = inverse of input by Gauss elimination without pivoting. The input is left holding
// its upper-triangular reduction. A zero pivot gives non-finite elements and no error.
void MatrixInverse(Matrix3& result, Matrix3& input);
