// The dialog layer: windows built from templates in dialog units, their controls, tab order and
// keyboard, and access to controls by number. Mavrix's templates 100 and 103 serve as samples.

#include "DialogDriver.h"
#include "resource/DialogTemplate.h"

#include <QFontInfo>
#include <QGroupBox>

#include <gmock/gmock.h>

#include <cmath>

namespace {

// Controls numbered IDC_STATIC share that number, so they are told apart by their place in the
// template, counted from 1.
QString ControlName(const DialogControl& control, int order) {
    return control.id == IDC_STATIC ? QStringLiteral("static%1").arg(order)
                                    : QStringLiteral("control%1").arg(control.id);
}

// DejaVu Sans at 8 points on a 96 dpi screen: the alphabet is 353 pixels wide, so the average
// character is 7 pixels; characters are 13 pixels high.
constexpr int kCharWidth = 7;
constexpr int kCharHeight = 13;

// A horizontal dialog unit is a quarter of the average character width. lround rounds halves away
// from zero: 4 units are 7 pixels, 2 units are 3.5 and become 4.
int Across(int units) {
    return static_cast<int>(std::lround(units * kCharWidth / 4.0));
}
int Down(int units) {
    return static_cast<int>(std::lround(units * kCharHeight / 8.0));
}

// The parameter is the number of the dialog template under test.
class DialogGeometry : public testing::TestWithParam<UINT> {};

TEST_P(DialogGeometry, ControlsSitWhereTheirDialogUnitsSay) {
    CDialog dialog(GetParam());
    ShowModeless(dialog);
    const QWidget* window = dialog.GetSafeWidget();
    // The expected pixels are worked out from the metrics of one font, so with another font the
    // test is skipped before anything is measured.
    if (QFontInfo(window->font()).family() != "DejaVu Sans")
        GTEST_SKIP() << "the system font is " << QFontInfo(window->font()).family().toStdString();
    EXPECT_EQ(window->font().pointSize(), 8);

    const DialogTemplate& dialogTemplate = *AfxFindDialogTemplate(GetParam());
    EXPECT_EQ(window->size(), QSize(Across(dialogTemplate.cx), Down(dialogTemplate.cy)));
    // Equal minimum and maximum sizes are how a Qt window is kept at one size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "a modal frame is not resizable";

    int order = 0;
    for (const DialogControl& control : dialogTemplate.controls) {
        // The order goes up for every control, numbered ones included, so static19 is the
        // nineteenth control and not the nineteenth static one.
        const QString name = ControlName(control, ++order);
        const auto* widget = window->findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name.toStdString();
        const QPoint corner(Across(control.x), Down(control.y));
        EXPECT_EQ(widget->pos(), corner) << name.toStdString();
        // The type is only part of the style bits, so it is masked out before the comparison. An
        // icon is expected at 32 by 32 pixels whatever size its template entry gives.
        const bool isIcon =
            control.kind == DialogControlKind::Static && (control.style & SS_TYPEMASK) == SS_ICON;
        // The size is the difference of two rounded edges, not the rounded width, so controls that
        // touch in dialog units also touch in pixels. With x = 2 and cx = 2 the width is 7 - 4 =
        // 3, while Across(2) alone would give 4.
        const QSize size = isIcon ? QSize(32, 32)
                                  : QSize(Across(control.x + control.cx) - corner.x(),
                                          Down(control.y + control.cy) - corner.y());
        EXPECT_EQ(widget->size(), size) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Dialog, DialogGeometry, testing::Values(100u, 103u));

TEST(DialogKeyboard, TabFollowsTheTemplateAmongTabStops) {
    CDialog dialog(103);
    ShowModeless(dialog);
    EXPECT_EQ(FocusName(), "control1") << "the first tab stop has the focus";

    // There are 15 tab stops, so 15 steps visit each once and the last one wraps round to
    // control1, where the focus began.
    QStringList visited;
    for (int step = 0; step < 15; ++step) {
        // The key goes to whichever widget has the focus at that moment, so each step starts where
        // the previous one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FocusName();
    }
    EXPECT_EQ(visited, QStringList({"control2", "control1000", "control1001", "control1002",
                                    "control1003", "control1004", "control1005", "control1006",
                                    "control1007", "control1008", "control1009", "control1010",
                                    "control1011", "control1012", "control1"}));
    // From the first stop, going backwards must wrap the other way, to the last one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(FocusName(), "control1012");
}

TEST(DialogControls, StylesBecomeWidgetProperties) {
    CDialog dialog(103);
    ShowModeless(dialog);
    const QWidget* window = dialog.GetSafeWidget();
    EXPECT_EQ(window->windowTitle(), "Mavrix: Gauss Elimination Method");
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);

    const auto* ok = qobject_cast<QPushButton*>(Control(dialog, IDOK));
    const auto* compute = qobject_cast<QPushButton*>(Control(dialog, 1000));
    // Stops the test here if either button is missing, since both are dereferenced below.
    ASSERT_TRUE(ok && compute);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(compute->isDefault());
    EXPECT_EQ(compute->text(), "Compute");

    const QLineEdit* box = Box(dialog, 1001);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->hasFrame());
    EXPECT_FALSE(box->isReadOnly());
    EXPECT_TRUE(box->alignment() & Qt::AlignLeft);

    // A result field is a framed label rather than a read-only edit box, which is why 1013 is
    // absent from the tab order tested above.
    const auto* result = qobject_cast<QLabel*>(Control(dialog, 1013));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->frameShape(), QFrame::Box);
    EXPECT_EQ(result->focusPolicy(), Qt::NoFocus) << "the user cannot type into a result";

    // Joining name and title checks that each caption belongs to the right box. The comparison
    // ignores order, so it does not depend on how findChildren lists them.
    QStringList titles;
    for (const auto* group : window->findChildren<QGroupBox*>())
        titles << group->objectName() + ":" + group->title();
    EXPECT_THAT(titles, testing::UnorderedElementsAre("static19:Matrix A", "static20:Vector b",
                                                      "static21:Vector x Solution"));
}

TEST(DialogControls, StaticIconShowsTheIconResource) {
    CDialog dialog(100);
    ShowModeless(dialog);
    const auto* icon = dialog.GetSafeWidget()->findChild<QLabel*>("static1");
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(dialog.GetSafeWidget()->findChild<QLabel*>("static2")->text(), "Mavrix Version 1.0");
    // The icon and the text come first in the template but take no focus, so it goes to the
    // button.
    EXPECT_EQ(FocusName(), "control1");
}

TEST(DialogControls, GetDlgItemReadsAndWritesControlTexts) {
    CDialog dialog(103);
    ShowModeless(dialog);
    // The text is written through the CWnd and read back from the Qt widget, then the other way
    // round for the button, which shows that both reach the same control.
    CWnd* box = dialog.GetDlgItem(1002);
    ASSERT_NE(box, nullptr);
    box->SetWindowText("2.5");
    EXPECT_EQ(Box(dialog, 1002)->text(), "2.5");
    EXPECT_EQ(dialog.GetDlgItem(1000)->GetWindowText(), "Compute");
    // A number that no control has gives null, not a wrapper around nothing.
    EXPECT_EQ(dialog.GetDlgItem(4242), nullptr);

    // The control is looked up again after the window is destroyed; the earlier pointer is not
    // used from here on.
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.GetDlgItem(1002), nullptr) << "no control outlives its dialog";
}

TEST(DialogControls, MapDialogRectUsesTheDialogFont) {
    CDialog dialog(103);
    ShowModeless(dialog);
    if (QFontInfo(dialog.GetSafeWidget()->font()).family() != "DejaVu Sans")
        GTEST_SKIP() << "another system font";
    // 4 units across and 8 down are exactly one character, so no rounding is involved: the corners
    // (4, 8) and (8, 16) become (7, 13) and (14, 26).
    CRect rect(4, 8, 8, 16);
    dialog.MapDialogRect(&rect);
    EXPECT_EQ(rect, CRect(kCharWidth, kCharHeight, 2 * kCharWidth, 2 * kCharHeight));
}

// With no template of that number, DoModal returns -1 instead of a button's number, and the
// modeless way fails as well.
TEST(DialogModal, MissingTemplateFails) {
    CDialog dialog(9999);
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_FALSE(dialog.Create());
}

// A click on a button that the map does not serve does nothing; OK and Cancel are CDialog's.
TEST(DialogModal, UnservedButtonLeavesTheDialogOpen) {
    // A plain CDialog is used, so nothing handles button 1000, the Compute button of this
    // template.
    CDialog dialog(103);
    ShowModeless(dialog);
    Click(dialog, 1000);
    EXPECT_TRUE(dialog.IsWindowVisible());
    // Shows that the click before it was ignored for want of a handler and not because clicks fail
    // to arrive: the same helper closes the dialog here, without a modal loop.
    Click(dialog, IDCANCEL);
    EXPECT_FALSE(dialog.IsWindowVisible());
}

} // namespace
