// Bitmap 101, the cell map picture: its format and where its hexagons and numbers are; and its
// copy at twice the density, drawn from the same table.

#include "gdi/CBitmap.h"
#include "resource/Resources.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <optional>

namespace {

struct CellCentre {
    int cell;
    int x;
    int y;
};

// Picture coordinates of each hexagon's centre, to within a pixel.
const CellCentre kCentres[] = {
    {1, 203, 158},  {2, 147, 130},  {3, 203, 102},  {4, 259, 130},  {5, 259, 186},
    {6, 203, 214},  {7, 147, 186},  {8, 91, 158},   {9, 91, 102},   {10, 147, 73},
    {11, 203, 46},  {12, 259, 73},  {13, 315, 102}, {14, 315, 158}, {15, 315, 214},
    {16, 259, 242}, {17, 203, 270}, {18, 147, 242}, {19, 91, 214},
};

void PrintTo(const CellCentre& centre, std::ostream* out) {
    *out << "cell " << centre.cell << " at " << centre.x << ", " << centre.y;
}

QImage CellMap() {
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(101));
    return bitmap.GetImage() ? *bitmap.GetImage() : QImage();
}

bool IsBlack(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

bool IsWhite(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// Some pixel within one of (x, y) is black.
bool BlackNear(const QImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (IsBlack(image, x + dx, y + dy))
                return true;
    return false;
}

// The black pixels strictly inside the hexagon's label area around its centre.
QRect LabelBounds(const QImage& image, int x, int y) {
    QRect bounds;
    for (int py = y - 8; py <= y + 8; ++py)
        for (int px = x - 10; px <= x + 10; ++px)
            if (IsBlack(image, px, py))
                bounds |= QRect(px, py, 1, 1);
    return bounds;
}

TEST(CellMapPictureTest, IsAnUncompressedBottomUp24BitBitmapOf640By400) {
    const char* path = AfxFindBitmapPath(101);
    ASSERT_NE(path, nullptr);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 54);
    const auto at32 = [&](int offset) {
        return qFromLittleEndian<qint32>(bytes.constData() + offset);
    };
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(at32(18), 640);
    EXPECT_EQ(at32(22), 400); // positive: rows bottom-up
    EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24);
    EXPECT_EQ(at32(30), 0); // no compression
    EXPECT_EQ(bytes.size(), 54 + 640 * 3 * 400);
}

class CellHexagonTest : public testing::TestWithParam<CellCentre> {
protected:
    QImage image = CellMap();
};

TEST_P(CellHexagonTest, HasItsOutlineAndNumberAroundItsCentre) {
    const auto [cell, x, y] = GetParam();
    ASSERT_EQ(image.size(), QSize(640, 400));

    EXPECT_TRUE(BlackNear(image, x, y - 28)) << "top edge";
    EXPECT_TRUE(BlackNear(image, x, y + 28)) << "bottom edge";
    EXPECT_TRUE(BlackNear(image, x - 36, y)) << "left corner";
    EXPECT_TRUE(BlackNear(image, x + 36, y)) << "right corner";
    EXPECT_TRUE(BlackNear(image, x - 20, y - 28) && BlackNear(image, x + 20, y - 28))
        << "the top edge is about 41 pixels long";
    for (const auto& [dx, dy] : {std::pair{0, -16}, {0, 16}, {-24, 0}, {24, 0}, {-12, -20}})
        EXPECT_TRUE(IsWhite(image, x + dx, y + dy)) << "inside at " << dx << ", " << dy;

    const QRect label = LabelBounds(image, x, y);
    ASSERT_FALSE(label.isEmpty());
    EXPECT_LE(std::abs(label.center().x() - x), 1);
    EXPECT_LE(std::abs(label.center().y() - y), 1);
    EXPECT_LE(label.height(), 9);
    if (cell < 10)
        EXPECT_LE(label.width(), 6) << "one digit";
    else
        EXPECT_GE(label.width(), 9) << "two digits";
}

INSTANTIATE_TEST_SUITE_P(Cells, CellHexagonTest, testing::ValuesIn(kCentres),
                         [](const testing::TestParamInfo<CellCentre>& row) {
                             return "Cell" + std::to_string(row.param.cell);
                         });

TEST(CellMapPictureTest, IsWhiteOutsideTheCluster) {
    const QImage image = CellMap();
    ASSERT_EQ(image.size(), QSize(640, 400));
    std::optional<QPoint> firstBlack;
    for (int y = 0; y < image.height() && !firstBlack; ++y)
        for (int x = 0; x < image.width() && !firstBlack; ++x)
            if ((x < 54 || x > 352 || y < 18 || y > 298) && !IsWhite(image, x, y))
                firstBlack = QPoint(x, y);
    EXPECT_FALSE(firstBlack) << firstBlack->x() << ", " << firstBlack->y();
}

// The picture as it has been since the table was first drawn, byte for byte.
TEST(CellMapPictureTest, StaysThePictureItWasAtScale1) {
    QFile file(AfxFindBitmapPath(101));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex(),
              "698ff9226993893b7c2b5f04f4f9d62d1f2db682a201c1f6f92bf0bb09c1260e");
}

QImage DoubleCellMap() {
    CBitmap bitmap;
    EXPECT_TRUE(bitmap.LoadBitmap(101));
    const QImage* image = bitmap.GetImageForScale(2.0);
    return image && image != bitmap.GetImage() ? *image : QImage();
}

// The denser copy draws the same lines and digits: each of its black pixels lies on a pixel of
// the picture that is black or beside one that is, and every black pixel of the picture has
// black in its 2x2 block or beside it.
TEST(CellMapPictureTest, DenserCopyDrawsTheSameMapAtTwiceTheSize) {
    const QImage picture = CellMap();
    const QImage doubled = DoubleCellMap();
    ASSERT_EQ(doubled.size(), QSize(1280, 800));
    EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
    int strays = 0;
    for (int y = 0; y < doubled.height(); ++y)
        for (int x = 0; x < doubled.width(); ++x)
            if (IsBlack(doubled, x, y) && !BlackNear(picture, x / 2, y / 2))
                ++strays;
    EXPECT_EQ(strays, 0);
    int missing = 0;
    for (int y = 1; y < picture.height() - 1; ++y)
        for (int x = 1; x < picture.width() - 1; ++x)
            if (IsBlack(picture, x, y) && !BlackNear(doubled, 2 * x, 2 * y) &&
                !BlackNear(doubled, 2 * x + 1, 2 * y + 1))
                ++missing;
    EXPECT_EQ(missing, 0);
}

// Crisp at twice the size: the horizontal edges are exactly two pixels thick, the slanted ones
// step by single pixels, not by 2x2 blocks, and the digits are not blocks either.
TEST_P(CellHexagonTest, DenserCopyHasTwoPixelLinesAndSmoothDigits) {
    const auto [cell, x, y] = GetParam();
    const QImage doubled = DoubleCellMap();
    ASSERT_EQ(doubled.size(), QSize(1280, 800));
    const auto blackRows = [&](int column, int from, int to) {
        std::vector<int> rows;
        for (int row = from; row <= to; ++row)
            if (IsBlack(doubled, column, row))
                rows.push_back(row);
        return rows;
    };
    // The centres are known to within a pixel, so the edges are looked for a little around.
    for (const int edge : {2 * (y - 28), 2 * (y + 28)}) {
        const std::vector<int> rows = blackRows(2 * x, edge - 6, edge + 7);
        ASSERT_EQ(rows.size(), 2u) << "edge near row " << edge;
        EXPECT_EQ(rows[1], rows[0] + 1);
        EXPECT_EQ(rows[0] % 2, 0) << "where the picture's one-pixel edge lies";
    }

    // Along the upper left edge, a run of black pixels in one row may start on an odd column.
    bool oddStart = false;
    for (int row = 2 * (y - 27); row < 2 * (y - 1); ++row)
        for (int column = 2 * (x - 37); column < 2 * (x - 18); ++column)
            if (IsBlack(doubled, column, row) && !IsBlack(doubled, column - 1, row) &&
                column % 2 == 1)
                oddStart = true;
    EXPECT_TRUE(oddStart) << "the slanted edge is the picture's edge pixel-doubled";

    bool notBlocks = false;
    for (int row = 2 * (y - 8); row < 2 * (y + 8); row += 2)
        for (int column = 2 * (x - 10); column < 2 * (x + 10); column += 2)
            if (IsBlack(doubled, column, row) != IsBlack(doubled, column + 1, row + 1) ||
                IsBlack(doubled, column + 1, row) != IsBlack(doubled, column, row + 1))
                notBlocks = true;
    EXPECT_TRUE(notBlocks) << "the number is the picture's number pixel-doubled";
}

} // namespace
