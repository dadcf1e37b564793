#include "MatrixOperations.h"

#include "StrictArithmetic.h"

void MatrixProduct(Matrix3& result, const Matrix3& left, const Matrix3& right) {
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            result(i, j) = 0.0;
            for (int k = 1; k <= 3; ++k) {
                result(i, j) = StrictAdd(StrictMul(left(i, k), right(k, j)), result(i, j));
            }
        }
    }
}

namespace {

void SetIdentity(Matrix3& matrix) {
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            matrix(i, j) = i == j ? 1.0 : 0.0;
        }
    }
}

// Reduces input to upper-triangular form and applies the same row operations to work.
void EliminateForward(Matrix3& input, Matrix3& work) {
    for (int k = 1; k <= 2; ++k) {
        for (int i = k + 1; i <= 3; ++i) {
            // Taken once: the column loop overwrites input(i, k).
            const double m = StrictDiv(input(i, k), input(k, k));
            for (int j = 1; j <= 3; ++j) {
                input(i, j) = StrictSub(input(i, j), StrictMul(m, input(k, j)));
                work(i, j) = StrictSub(work(i, j), StrictMul(m, work(k, j)));
            }
        }
    }
}

void SubstituteBack(Matrix3& result, const Matrix3& upper, const Matrix3& work) {
    for (int i = 3; i >= 1; --i) {
        for (int j = 1; j <= 3; ++j) {
            double s = 0.0;
            for (int k = i + 1; k <= 3; ++k) {
                s = StrictAdd(StrictMul(upper(i, k), result(k, j)), s);
            }
            result(i, j) = StrictDiv(StrictSub(work(i, j), s), upper(i, i));
        }
    }
}

} // namespace

void MatrixInverse(Matrix3& result, Matrix3& input) {
    Matrix3 work;
    SetIdentity(work);
    EliminateForward(input, work);
    SubstituteBack(result, input, work);
}
