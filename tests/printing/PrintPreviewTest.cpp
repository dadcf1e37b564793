// Print preview in Mavrix's main window: in place of the view with its own bar, the frame's
// toolbar, menu and accelerators out of the way, Close bringing the same view back, the page
// count kept in the settings only once chosen.

#include "MavrixTestSupport.h"

#include "docview/CView.h"
#include "docview/PreviewWidget.h"
#include "docview/PrintPreviewBar.h"
#include "window/FrameWidget.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QSettings>
#include <QToolBar>

namespace {

// Drives the main window by triggering its commands and checks the widgets that result. A test
// normally calls Start() and opens the preview through the menu action. It then works the preview
// through its bar's actions or with keys sent to the page area. Closing destroys the preview
// widget, so the tests watch for its deletion and then look at the frame, the view and the toolbar
// again. The page count tests also go through the stored settings, written before Start() or read
// after ExitInstance().
class PrintPreviewTest : public MavrixTest {
protected:
    PreviewWidget* OpenPreview() {
        Action(ID_FILE_PRINT_PREVIEW)->trigger();
        // Looked up by object name straight after the trigger, so the preview must exist by the
        // time the action returns. The result is null if there is no such child or it has another
        // type.
        return dynamic_cast<PreviewWidget*>(Window().findChild<QWidget*>("printPreview"));
    }
    static void Press(PreviewWidget& preview, UINT button) {
        preview.Bar().Action(button)->trigger();
    }
    // Closes it with its button and waits until it is gone.
    static bool Close(PreviewWidget* preview) {
        // QPointer turns null when the widget is destroyed, so the wait ends on deletion and not
        // on mere hiding. After a true result the caller's raw pointer must not be used again.
        QPointer<PreviewWidget> alive(preview);
        Press(*preview, AFX_ID_PREVIEW_CLOSE);
        return QTest::qWaitFor([&] { return alive.isNull(); });
    }
    QWidget* ViewWidget() const { return m_frame->GetActiveView()->GetSafeWidget(); }
    QToolBar* ToolBar() const { return Window().findChild<QToolBar*>(); }
    // 0 when it was not written.
    static int SavedPreviewPages() {
        // The default of 0 tells an unwritten setting apart from a chosen count of 1 or 2.
        return QSettings("Local AppWizard-Generated Applications", "Mavrix")
            .value("Settings/PreviewPages", 0)
            .toInt();
    }
};

TEST_F(PrintPreviewTest, ShowsInPlaceOfTheViewAndCloseBringsTheSameViewBack) {
    Start();
    CView* view = m_frame->GetActiveView();
    const QPointer<QWidget> viewWidget = ViewWidget();
    PreviewWidget* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);

    // isHidden() reports the widget's own state, so the check doesn't depend on the window being
    // on screen, as isVisible() would.
    EXPECT_TRUE(viewWidget->isHidden());
    EXPECT_FALSE(preview->isHidden());
    EXPECT_EQ(preview->Pages().pageCount(), 1);
    EXPECT_TRUE(ToolBar()->isHidden());
    EXPECT_FALSE(Window().menuBar()->isEnabled());

    ASSERT_TRUE(Close(preview));
    ASSERT_FALSE(viewWidget.isNull());
    EXPECT_FALSE(viewWidget->isHidden());
    EXPECT_EQ(m_frame->GetActiveView(), view);
    EXPECT_EQ(static_cast<FrameWidget&>(Window()).clientWidget(), viewWidget);
    EXPECT_FALSE(ToolBar()->isHidden());
    EXPECT_TRUE(Window().menuBar()->isEnabled());
}

TEST_F(PrintPreviewTest, AToolbarTheUserHidStaysHiddenAfterward) {
    Start();
    // Triggering the command hides the toolbar before the preview does, so closing has to restore
    // the earlier state and not simply show it.
    Action(ID_VIEW_TOOLBAR)->trigger();
    ASSERT_TRUE(ToolBar()->isHidden());
    ASSERT_TRUE(Close(OpenPreview()));
    EXPECT_TRUE(ToolBar()->isHidden());
}

TEST_F(PrintPreviewTest, EscapeClosesIt) {
    Start();
    Window().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    QPointer<PreviewWidget> preview = OpenPreview();
    ASSERT_FALSE(preview.isNull());
    QTest::keyClick(&preview->Pages(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview.isNull(); }));
    EXPECT_FALSE(ViewWidget()->isHidden());
}

TEST_F(PrintPreviewTest, TheWindowsAcceleratorsWaitUntilItCloses) {
    Start();
    Window().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    int dialogs = 0;
    // Installed before any key is sent, because a modal dialog would block the test until
    // something rejects it.
    WhenModalShows([&dialogs](QWidget& modal) {
        ++dialogs;
        static_cast<QDialog&>(modal).reject();
    });
    QPointer<PreviewWidget> preview = OpenPreview();
    ASSERT_FALSE(preview.isNull());
    QTest::keyClick(&preview->Pages(), Qt::Key_P, Qt::ControlModifier);
    // That nothing happens can't be waited for as a condition, so a dialog gets a short time to
    // appear.
    QTest::qWait(50);
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(preview.isNull());

    ASSERT_TRUE(Close(preview));
    QTest::keyClick(ViewWidget(), Qt::Key_P, Qt::ControlModifier); // the print dialog again
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs == 1; }));
}

TEST_F(PrintPreviewTest, ButtonsFollowThePagesAndTheZoom) {
    Start();
    PreviewWidget* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    const auto enabled = [preview](UINT button) {
        return preview->Bar().Action(button)->isEnabled();
    };
    // The one page: nowhere to turn to.
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_NEXT));
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_PREV));
    EXPECT_TRUE(enabled(AFX_ID_PREVIEW_ZOOMIN));
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_ZOOMOUT));

    // Zoom has three steps here: fit, one in, two in. The second press reaches the limit and
    // disables zooming in; two presses out lead back to fitting the view.
    const qreal fit = preview->Pages().zoomFactor();
    Press(*preview, AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_GT(preview->Pages().zoomFactor(), fit);
    EXPECT_TRUE(enabled(AFX_ID_PREVIEW_ZOOMOUT));
    Press(*preview, AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_ZOOMIN));
    Press(*preview, AFX_ID_PREVIEW_ZOOMOUT);
    Press(*preview, AFX_ID_PREVIEW_ZOOMOUT);
    EXPECT_EQ(preview->Pages().zoomMode(), QPrintPreviewWidget::FitInView);
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_ZOOMOUT));
}

TEST_F(PrintPreviewTest, PrintClosesThePreviewAndAsksThroughThePrintDialog) {
    Start();
    QPointer<PreviewWidget> preview = OpenPreview();
    ASSERT_FALSE(preview.isNull());
    bool asked = false;
    WhenModalShows([&asked](QWidget& modal) {
        // The cast gives null for any other kind of dialog, so asked becomes true only for the
        // print dialog.
        asked = qobject_cast<QPrintDialog*>(&modal) != nullptr;
        static_cast<QDialog&>(modal).reject();
    });
    Press(*preview, AFX_ID_PREVIEW_PRINT);
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked; }));
    EXPECT_TRUE(preview.isNull());
    EXPECT_FALSE(ViewWidget()->isHidden());
}

struct PageCountChoice {
    int presses; // of the One Page / Two Page button
    int saved;   // Settings/PreviewPages after exit; 0 when not written
    // Names what the next press would switch to: with two pages showing it reads "&One Page".
    const char* buttonText;
};

void PrintTo(const PageCountChoice& row, std::ostream* out) {
    *out << row.presses << " presses";
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PreviewPagesTest : public PrintPreviewTest,
                         public testing::WithParamInterface<PageCountChoice> {};

TEST_P(PreviewPagesTest, AreSavedOnlyOnceChosen) {
    const PageCountChoice& row = GetParam();
    Start();
    PreviewWidget* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    for (int i = 0; i < row.presses; ++i)
        Press(*preview, AFX_ID_PREVIEW_NUMPAGE);
    EXPECT_EQ(preview->Bar().Action(AFX_ID_PREVIEW_NUMPAGE)->text(), row.buttonText);
    ASSERT_TRUE(Close(preview));
    // Called directly so that the setting can be read as it stands after exit. Two presses go from
    // 1 to 2 and back to 1, and that 1 is still saved because a choice was made.
    theApp.ExitInstance();
    EXPECT_EQ(SavedPreviewPages(), row.saved);
}

INSTANTIATE_TEST_SUITE_P(Rows, PreviewPagesTest,
                         testing::Values(PageCountChoice{0, 0, "&Two Page"},
                                         PageCountChoice{1, 2, "&One Page"},
                                         PageCountChoice{2, 1, "&Two Page"}),
                         [](const auto& row) {
                             return "Presses" + std::to_string(row.param.presses);
                         });

TEST_F(PrintPreviewTest, OpensWithThePageCountLastChosen) {
    // The name and key must be set before the write so that it lands in the application's own
    // settings, and the write must come before Start() for the preview to open with it.
    theApp.m_pszAppName = "Mavrix";
    theApp.SetRegistryKey("Local AppWizard-Generated Applications");
    theApp.WriteProfileInt("Settings", "PreviewPages", 2);
    Start();
    PreviewWidget* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Pages().viewMode(), QPrintPreviewWidget::FacingPagesView);
    EXPECT_EQ(preview->Bar().Action(AFX_ID_PREVIEW_NUMPAGE)->text(), "&One Page");
}

} // namespace
