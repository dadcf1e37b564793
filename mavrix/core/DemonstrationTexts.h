#pragma once

#include "Matrix3.h"
#include "TextItem.h"

#include <vector>

// The fixed example of the demonstration view: inputs A and B, then P = A x A, Q = inverse of B,
// R = inverse of A, Y = Q x R and Z = P x Y, laid out as seven labelled blocks of "%.3lf" texts.
// Drawing the texts is left to the view.

// Writes the fixed values of A and B into elements (1,1) to (3,3).
void FillInputMatrices(Matrix3& A, Matrix3& B);

// Works the example and returns its 70 texts in drawing order.
std::vector<TextItem> BuildDemonstrationTexts();
