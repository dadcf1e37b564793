#include "DemonstrationTexts.h"

#include "MatrixOperations.h"
#include "NumberText.h"

namespace {

// Row 0 and column 0 are spare, as in Matrix3.
constexpr double kInputA[4][4] = {{}, {0, 3, 5, 7}, {0, -2, 5, -4}, {0, -4, 2, 1}};
constexpr double kInputB[4][4] = {{}, {0, 5, -3, 4}, {0, -4, 2, -7}, {0, 2, 1, 5}};

constexpr int kTextCount = 70;
constexpr int kColumnStep = 60;
constexpr int kRowStep = 20;
constexpr int kLabelRise = 20;

// Where element (1,1) of a block goes; its label sits one row step above.
struct Block {
    const char* label;
    int x0;
    int y0;
};

constexpr Block kBlockA{CORE_TEXT("View", "Input A"), 50, 50};
constexpr Block kBlockB{CORE_TEXT("View", "Input B"), 50, 220};
constexpr Block kBlockP{CORE_TEXT("View", "Output P"), 300, 50};
constexpr Block kBlockQ{CORE_TEXT("View", "Output Q"), 300, 150};
constexpr Block kBlockR{CORE_TEXT("View", "Output R"), 300, 250};
constexpr Block kBlockY{CORE_TEXT("View", "Output Y"), 300, 350};
constexpr Block kBlockZ{CORE_TEXT("View", "Output Z"), 550, 150};

void Fill(Matrix3& matrix, const double (&values)[4][4]) {
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            matrix(i, j) = values[i][j];
        }
    }
}

void AppendLabel(std::vector<TextItem>& texts, const Block& block) {
    texts.push_back({block.x0, block.y0 - kLabelRise, block.label});
}

void AppendElement(std::vector<TextItem>& texts, const Block& block, const Matrix3& matrix, int i,
                   int j) {
    texts.push_back({block.x0 + kColumnStep * (j - 1), block.y0 + kRowStep * (i - 1),
                     FormatFixed3(matrix(i, j))});
}

} // namespace

void FillInputMatrices(Matrix3& A, Matrix3& B) {
    Fill(A, kInputA);
    Fill(B, kInputB);
}

std::vector<TextItem> BuildDemonstrationTexts() {
    Matrix3 A, B, P, Q, R, Y, Z;
    FillInputMatrices(A, B);

    std::vector<TextItem> texts;
    texts.reserve(kTextCount);
    AppendLabel(texts, kBlockA);
    AppendLabel(texts, kBlockB);
    // The inputs are shown before the inversions reduce them in place.
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            AppendElement(texts, kBlockA, A, i, j);
            AppendElement(texts, kBlockB, B, i, j);
        }
    }

    // P before R: inverting A overwrites it.
    MatrixProduct(P, A, A);
    MatrixInverse(Q, B);
    MatrixInverse(R, A);
    MatrixProduct(Y, Q, R);
    MatrixProduct(Z, P, Y);

    for (const Block* block : {&kBlockP, &kBlockQ, &kBlockR, &kBlockY, &kBlockZ}) {
        AppendLabel(texts, *block);
    }
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            AppendElement(texts, kBlockP, P, i, j);
            AppendElement(texts, kBlockQ, Q, i, j);
            AppendElement(texts, kBlockR, R, i, j);
            AppendElement(texts, kBlockY, Y, i, j);
            AppendElement(texts, kBlockZ, Z, i, j);
        }
    }
    return texts;
}
