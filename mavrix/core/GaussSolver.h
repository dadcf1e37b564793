#pragma once

#include "Matrix3.h"

// Solves A x = b by Gauss elimination without pivoting, then back substitution.
// b and x are numbered 1 to 3 (element 0 unused). A and b are left reduced; x is written.
// A zero pivot is not tested: the quotient is infinite or not-a-number and the work runs on.
// Every step is rounded to double on its own, on every architecture (StrictArithmetic.h).
void GaussSolve(Matrix3& A, double b[4], double x[4]);
