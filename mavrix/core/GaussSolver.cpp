#include "GaussSolver.h"

#include "StrictArithmetic.h"

namespace {

void EliminateForward(Matrix3& A, double b[4]) {
    for (int i = 1; i <= 2; ++i) {
        for (int j = i + 1; j <= 3; ++j) {
            const double m = StrictDiv(A(j, i), A(i, i));
            for (int k = 1; k <= 3; ++k) {
                A(j, k) = StrictSub(A(j, k), StrictMul(m, A(i, k)));
            }
            b[j] = StrictSub(b[j], StrictMul(m, b[i]));
        }
    }
}

void SubstituteBack(const Matrix3& A, const double b[4], double x[4]) {
    for (int i = 3; i >= 1; --i) {
        double sum = 0.0;
        // x[i] takes part in its own sum as a zero term, so it is cleared first.
        x[i] = 0.0;
        for (int k = i; k <= 3; ++k) {
            sum = StrictAdd(StrictMul(A(i, k), x[k]), sum);
        }
        x[i] = StrictDiv(StrictSub(b[i], sum), A(i, i));
    }
}

} // namespace

void GaussSolve(Matrix3& A, double b[4], double x[4]) {
    EliminateForward(A, b);
    SubstituteBack(A, b, x);
}
