#include "DemonstrationTexts.h"
#include "MatrixTestSupport.h"

#include <array>
#include <string>
#include <vector>

namespace {

// The texts each block shows, row by row, and where its element (1,1) goes.
struct BlockTexts {
    const char* label;
    int x0;
    int y0;
    std::array<std::array<const char*, 3>, 3> rows;
};

// Blocks as drawn, row by row.
// clang-format off
const BlockTexts kTextsA{"Input A",  50,  50,  {{{"3.000",   "5.000",  "7.000"},
                                            {"-2.000",  "5.000",  "-4.000"},
                                            {"-4.000",  "2.000",  "1.000"}}}};
const BlockTexts kTextsB{"Input B",  50,  220, {{{"5.000",   "-3.000", "4.000"},
                                            {"-4.000",  "2.000",  "-7.000"},
                                            {"2.000",   "1.000",  "5.000"}}}};
const BlockTexts kP{"Output P", 300, 50,  {{{"-29.000", "54.000", "8.000"},
                                            {"0.000",   "7.000",  "-38.000"},
                                            {"-20.000", "-8.000", "-35.000"}}}};
const BlockTexts kQ{"Output Q", 300, 150, {{{"0.486",   "0.543",  "0.371"},
                                            {"0.171",   "0.486",  "0.543"},
                                            {"-0.229",  "-0.314", "-0.057"}}}};
const BlockTexts kR{"Output R", 300, 250, {{{"0.054",   "0.037",  "-0.228"},
                                            {"0.075",   "0.129",  "-0.008"},
                                            {"0.066",   "-0.108", "0.104"}}}};
const BlockTexts kY{"Output Y", 300, 350, {{{"0.091",   "0.048",  "-0.077"},
                                            {"0.082",   "0.010",  "0.013"},
                                            {"-0.040",  "-0.043", "0.049"}}}};
const BlockTexts kZ{"Output Z", 550, 150, {{{"1.437",   "-1.174", "3.329"},
                                            {"2.076",   "1.699",  "-1.764"},
                                            {"-1.095",  "0.457",  "-0.278"}}}};
// clang-format on

TextItem Label(const BlockTexts& block) {
    return {block.x0, block.y0 - 20, block.label};
}

TextItem Element(const BlockTexts& block, int i, int j) {
    return {block.x0 + 60 * (j - 1), block.y0 + 20 * (i - 1), block.rows[i - 1][j - 1]};
}

// Labels of a group first, then its blocks' elements interleaved row by row.
void AppendGroup(std::vector<TextItem>& texts, const std::vector<const BlockTexts*>& blocks) {
    for (const BlockTexts* block : blocks) {
        texts.push_back(Label(*block));
    }
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            for (const BlockTexts* block : blocks) {
                texts.push_back(Element(*block, i, j));
            }
        }
    }
}

std::vector<TextItem> ExpectedTexts() {
    std::vector<TextItem> texts;
    AppendGroup(texts, {&kTextsA, &kTextsB});
    AppendGroup(texts, {&kP, &kQ, &kR, &kY, &kZ});
    return texts;
}

TEST(DemonstrationTextsTest, DrawsEveryBlockInOrder) {
    const std::vector<TextItem> texts = BuildDemonstrationTexts();
    const std::vector<TextItem> expected = ExpectedTexts();
    ASSERT_EQ(texts.size(), 70u);
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(texts[n], expected[n]) << "item " << n << " is \"" << texts[n].text << "\" at ("
                                         << texts[n].x << "," << texts[n].y << ")";
    }
}

TEST(DemonstrationTextsTest, PlacesKnownItems) {
    const std::vector<TextItem> texts = BuildDemonstrationTexts();
    ASSERT_EQ(texts.size(), 70u);
    EXPECT_EQ(texts[0], (TextItem{50, 30, "Input A"}));
    EXPECT_EQ(texts[1], (TextItem{50, 200, "Input B"}));
    EXPECT_EQ(texts[2], (TextItem{50, 50, "3.000"}));
    EXPECT_EQ(texts[69], (TextItem{670, 190, "-0.278"}));
    // Q(2,3) and Z(1,1), within the interleaved P, Q, R, Y, Z elements.
    EXPECT_EQ(texts[25 + 5 * 5 + 1], (TextItem{420, 170, "0.543"}));
    EXPECT_EQ(texts[25 + 4], (TextItem{550, 150, "1.437"}));
}

TEST(DemonstrationTextsTest, GivesTheSameListEveryTime) {
    const std::vector<TextItem> first = BuildDemonstrationTexts();
    EXPECT_EQ(BuildDemonstrationTexts(), first);
}

TEST(DemonstrationTextsTest, FillsTheFixedInputs) {
    Matrix3 a = MakeMatrix({{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}});
    Matrix3 b = a;
    FillInputMatrices(a, b);
    ExpectSameBits(a, {{{3, 5, 7}, {-2, 5, -4}, {-4, 2, 1}}});
    ExpectSameBits(b, {{{5, -3, 4}, {-4, 2, -7}, {2, 1, 5}}});
}

} // namespace
