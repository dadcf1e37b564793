// The view draws the 70 texts of the example through whatever device context it is given.

#include "MavrixTestSupport.h"

#include "DemonstrationTexts.h"
#include "MavrixView.h"
#include "gdi/CDC.h"

namespace {

// Catches the view's text calls in a list instead of drawing them, so a test can compare content,
// position and order without reading pixels.
class RecordingDC : public CDC {
public:
    BOOL TextOut(int x, int y, const CString& text) override {
        texts.push_back({x, y, text.str()});
        return TRUE;
    }
    std::vector<TextItem> texts;
};

using ViewDrawingTest = MavrixTest;

TEST_F(ViewDrawingTest, DrawsExactlyTheSeventyTextsAtTheirPositions) {
    Start();
    auto* view = dynamic_cast<CMavrixView*>(m_frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    RecordingDC dc;
    view->OnDraw(&dc);
    // Stops the test on a wrong count, since index 69 below would run past the end of a shorter
    // list.
    ASSERT_EQ(dc.texts.size(), 70u);
    EXPECT_EQ(dc.texts, BuildDemonstrationTexts());
    // These literals do not come from BuildDemonstrationTexts, so a change to one of these four
    // entries fails here even if the view follows it.
    EXPECT_EQ(dc.texts[0], (TextItem{50, 30, "Input A"}));
    EXPECT_EQ(dc.texts[1], (TextItem{50, 200, "Input B"}));
    EXPECT_EQ(dc.texts[2], (TextItem{50, 50, "3.000"}));
    EXPECT_EQ(dc.texts[69], (TextItem{670, 190, "-0.278"}));

    // A second draw, after opening a file, is the same.
    RecordingDC again;
    // Needs its own recorder: TextOut only appends, so drawing into dc again would leave 140 texts
    // there.
    view->OnDraw(&again);
    EXPECT_EQ(again.texts, dc.texts);
}

TEST_F(ViewDrawingTest, TheViewIsTheFramesClientAndMadeByClass) {
    Start();
    CView* view = m_frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CMavrixView)));
    // IsKindOf also accepts a class derived from CMavrixView; the name pins the exact one.
    EXPECT_STREQ(view->GetRuntimeClass()->m_lpszClassName, "CMavrixView");
    EXPECT_EQ(m_frame->GetClientWidget(), view->GetSafeWidget());
    EXPECT_EQ(view->GetParentFrame(), m_frame);
}

} // namespace
