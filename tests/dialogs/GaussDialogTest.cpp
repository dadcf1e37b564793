// Mavrix's Gauss elimination dialog, typed into and computed as a user does.

#include "DialogDriver.h"
#include "GaussDlg.h"
#include "MavrixDialogs.h"

#include "object/AfxLocale.h"

#include <QAccessible>
#include <QLocale>
#include <QTimer>

#include <gmock/gmock.h>

#include <clocale>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kBoxes[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012};
constexpr int kLabels[] = {1013, 1014, 1015};

struct SystemCase {
    const char* name;
    const char* a[9]; // row by row
    const char* b[3];
    const char* x[3]; // the labels after Compute
};

const SystemCase kSystems[] = {
    {"FirstWorkedExample",
     {"4", "-2", "1", "2", "5", "-3", "1", "1", "6"},
     {"3", "3", "21"},
     {"1.000000", "2.000000", "3.000000"}},
    {"SixDecimalsRounded",
     {"3", "0", "0", "0", "3", "0", "0", "0", "3"},
     {"1", "2", "-1"},
     {"0.333333", "0.666667", "-0.333333"}},
    {"EmptyBoxesGiveNotANumber", {}, {}, {"-nan", "-nan", "-nan"}},
    {"ZeroFirstPivotIsNotExchanged",
     {"0", "1", "0", "1", "0", "0", "0", "0", "1"},
     {"1", "2", "3"},
     {"-nan", "-nan", "-nan"}},
    {"ZeroLastPivotGivesInfinity",
     {"1", "0", "0", "0", "1", "0", "0", "0", "0"},
     {"1", "2", "3"},
     {"-nan", "-nan", "inf"}},
    {"NegativeZero",
     {"2", "0", "0", "0", "-4", "0", "0", "0", "1"},
     {"1", "0", "5"},
     {"0.500000", "-0.000000", "5.000000"}},
    {"IdentityShowsB",
     {"1", "0", "0", "0", "1", "0", "0", "0", "1"},
     {"1.5", "-2.25", "-0.0000004"},
     {"1.500000", "-2.250000", "-0.000000"}},
};

void PrintTo(const SystemCase& system, std::ostream* out) {
    *out << system.name;
}

void TypeSystem(const CDialog& dialog, const SystemCase& system) {
    for (int k = 0; k < 9; ++k) {
        if (system.a[k])
            TypeInto(dialog, kBoxes[k], QString::fromUtf8(system.a[k]));
    }
    for (int k = 0; k < 3; ++k) {
        if (system.b[k])
            TypeInto(dialog, kBoxes[9 + k], QString::fromUtf8(system.b[k]));
    }
}

void ExpectSolved(const CDialog& dialog, const SystemCase& system) {
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(LabelText(dialog, kLabels[k]), QString::fromUtf8(system.x[k])) << "x" << k + 1;
    for (int k = 0; k < 12; ++k) {
        const char* typed = k < 9 ? system.a[k] : system.b[k - 9];
        EXPECT_EQ(Box(dialog, kBoxes[k])->text(), QString::fromUtf8(typed ? typed : ""))
            << "box " << kBoxes[k] << " keeps its text";
    }
}

class GaussSystems : public testing::TestWithParam<SystemCase> {};

TEST_P(GaussSystems, ComputeShowsTheSolutionAndKeepsTheBoxes) {
    CGaussDlg dialog;
    ShowModeless(dialog);
    TypeSystem(dialog, GetParam());
    Click(dialog, IDC_COMPUTE);
    ExpectSolved(dialog, GetParam());
}

// The same under a locale whose decimal separator is a comma: texts still use the full stop.
TEST_P(GaussSystems, CommaDecimalLocaleChangesNothing) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
    CGaussDlg dialog;
    ShowModeless(dialog);
    TypeSystem(dialog, GetParam());
    Click(dialog, IDC_COMPUTE);
    ExpectSolved(dialog, GetParam());
    std::setlocale(LC_ALL, "C");
}

INSTANTIATE_TEST_SUITE_P(Dialog, GaussSystems, testing::ValuesIn(kSystems),
                         [](const auto& test) { return std::string(test.param.name); });

struct BoxText {
    const char* name;
    const char* text;
    double value;
    const char* x1;
};

const BoxText kBoxTexts[] = {
    {"TrailingLetters", "12abc", 12.0, "12.000000"}, {"NoNumber", "abc", 0.0, "0.000000"},
    {"LeadingBlank", " 7", 7.0, "7.000000"},         {"Exponent", "1e2", 100.0, "100.000000"},
    {"CommaEndsTheNumber", "1,5", 1.0, "1.000000"},
};

void PrintTo(const BoxText& box, std::ostream* out) {
    *out << '"' << box.text << '"';
}

class GaussBoxTexts : public testing::TestWithParam<BoxText> {};

// With A the identity, computes the system whose b1 is text: x1 shows the value read.
void ComputeWithB1(CGaussDlg& dialog, const char* text) {
    ShowModeless(dialog);
    for (int id : {1001, 1005, 1009})
        TypeInto(dialog, id, "1");
    TypeInto(dialog, 1010, QString::fromUtf8(text));
    Click(dialog, IDC_COMPUTE);
}

// b1 is read from the box's text.
TEST_P(GaussBoxTexts, ReadLikeAtofAndKeptAsTyped) {
    CGaussDlg dialog;
    ComputeWithB1(dialog, GetParam().text);

    EXPECT_EQ(dialog.m_b[1], GetParam().value);
    EXPECT_EQ(LabelText(dialog, 1013), QString::fromUtf8(GetParam().x1));
    EXPECT_EQ(Box(dialog, 1010)->text(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(dialog.m_strB[1], GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Dialog, GaussBoxTexts, testing::ValuesIn(kBoxTexts),
                         [](const auto& test) { return std::string(test.param.name); });

struct LocaleBoxText {
    const char* locale;
    const char* text;
    const char* x1; // with A the identity and b1 the text
};

const LocaleBoxText kLocaleBoxTexts[] = {
    {"de_DE", "2,5", "2.500000"}, {"de_DE", "2.5", "2.500000"},   {"de_DE", "1,000", "1.000000"},
    {"de_DE", "x", "0.000000"},   {"fr_FR", "2,5", "2.500000"},   {"fr_FR", "-0,25", "-0.250000"},
    {"en_US", "2,5", "2.000000"}, {"en_US", "1,000", "1.000000"}, {"C", "2,5", "2.000000"},
    {"C", "2.5", "2.500000"},
};

void PrintTo(const LocaleBoxText& box, std::ostream* out) {
    *out << box.locale << " \"" << box.text << '"';
}

class GaussBoxTextsInLocales : public testing::TestWithParam<LocaleBoxText> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QString::fromUtf8(GetParam().locale))); }
    void TearDown() override { QLocale::setDefault(m_locale); }

private:
    QLocale m_locale;
};

// Where the locale writes a decimal comma, its users type one; the results keep their form.
TEST_P(GaussBoxTextsInLocales, ReadTheDecimalSignOfTheLocale) {
    CGaussDlg dialog;
    ComputeWithB1(dialog, GetParam().text);
    EXPECT_EQ(LabelText(dialog, 1013), QString::fromUtf8(GetParam().x1));
    EXPECT_EQ(Box(dialog, 1010)->text(), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Dialog, GaussBoxTextsInLocales, testing::ValuesIn(kLocaleBoxTexts),
                         [](const auto& test) {
                             return std::string(test.param.locale) + "_" +
                                    std::to_string(test.index);
                         });

// The sign comes from the environment as the C library reads it (run under LC_ALL=de_DE.UTF-8
// and fr_FR.UTF-8 too, see CMakeLists.txt).
TEST(DecimalSign, IsTheOneTheEnvironmentsLocaleWrites) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, ""))
        GTEST_SKIP() << "the environment's locale is not installed";
    const char expected = *std::localeconv()->decimal_point == ',' ? ',' : '.';
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(AfxDecimalSign(), expected);
}

TEST(GaussDialog, LabelsKeepThePreviousSolutionWhileTheUserEdits) {
    CGaussDlg dialog;
    ShowModeless(dialog);
    TypeSystem(dialog, kSystems[0]);
    Click(dialog, IDC_COMPUTE);
    Click(dialog, IDC_COMPUTE);
    EXPECT_EQ(LabelText(dialog, 1015), "3.000000") << "a second Compute solves the same system";

    TypeInto(dialog, 1012, "9");
    QTest::keyClick(Box(dialog, 1001), Qt::Key_Backspace);
    EXPECT_EQ(LabelText(dialog, 1013), "1.000000");
    EXPECT_EQ(LabelText(dialog, 1014), "2.000000");
    EXPECT_EQ(LabelText(dialog, 1015), "3.000000");
}

TEST(GaussDialog, OpensEmptyWithTheFocusOnOk) {
    CGaussDlg dialog;
    ShowModeless(dialog);
    for (int id : kBoxes)
        EXPECT_EQ(Box(dialog, id)->text(), "") << id;
    for (int id : kLabels)
        EXPECT_EQ(LabelText(dialog, id), "") << id;
    EXPECT_EQ(FocusName(), "control1");
}

TEST(GaussDialog, AccessibleNamesOfBoxesAndResults) {
    CGaussDlg dialog;
    ShowModeless(dialog);
    const std::vector<std::pair<int, QString>> expected = {
        {1001, "A row 1 column 1"},
        {1002, "A row 1 column 2"},
        {1003, "A row 1 column 3"},
        {1004, "A row 2 column 1"},
        {1005, "A row 2 column 2"},
        {1006, "A row 2 column 3"},
        {1007, "A row 3 column 1"},
        {1008, "A row 3 column 2"},
        {1009, "A row 3 column 3"},
        {1010, "b 1"},
        {1011, "b 2"},
        {1012, "b 3"},
        {1013, "x 1"},
        {1014, "x 2"},
        {1015, "x 3"},
    };
    for (const auto& [id, name] : expected)
        EXPECT_EQ(Control(dialog, id)->accessibleName(), name) << id;
}

// What a screen reader meets: the controls in tab order, and each result named by the value it
// shows, which its text reads too, and described as what it is.
TEST(GaussDialog, AssistiveToolsMeetTheControlsInTabOrderAndReadTheResults) {
    CGaussDlg dialog;
    ShowModeless(dialog);
    TypeSystem(dialog, kSystems[0]);
    Click(dialog, IDC_COMPUTE);

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dialog.GetSafeWidget());
    ASSERT_NE(window, nullptr);
    std::vector<QString> names;
    for (int i = 0; i < window->childCount(); ++i)
        names.push_back(window->child(i)->text(QAccessible::Name));
    EXPECT_THAT(names,
                testing::ElementsAre("OK", "Cancel", "Compute", "A row 1 column 1",
                                     "A row 1 column 2", "A row 1 column 3", "A row 2 column 1",
                                     "A row 2 column 2", "A row 2 column 3", "A row 3 column 1",
                                     "A row 3 column 2", "A row 3 column 3", "b 1", "b 2", "b 3",
                                     kSystems[0].x[0], kSystems[0].x[1], kSystems[0].x[2],
                                     "Matrix A", "Vector b", "Vector x Solution"));

    for (int k = 0; k < 3; ++k) {
        QAccessibleInterface* result =
            QAccessible::queryAccessibleInterface(Control(dialog, kLabels[k]));
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(window->indexOfChild(result), 15 + k);
        EXPECT_EQ(result->parent(), window);
        EXPECT_EQ(result->role(), QAccessible::StaticText);
        EXPECT_EQ(result->text(QAccessible::Name), kSystems[0].x[k]);
        EXPECT_EQ(result->text(QAccessible::Description), QStringLiteral("x %1").arg(k + 1));
        EXPECT_EQ(result->text(QAccessible::Value), kSystems[0].x[k]);
        EXPECT_FALSE(result->state().invisible);
        QAccessibleTextInterface* text = result->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), kSystems[0].x[k]);
    }
}

TEST(GaussDialog, RunTimeClassIsDynamicOnly) {
    CGaussDlg dialog;
    const CRuntimeClass* runtimeClass = dialog.GetRuntimeClass();
    EXPECT_STREQ(runtimeClass->m_lpszClassName, "CGaussDlg");
    EXPECT_EQ(runtimeClass->m_pBaseClass, RUNTIME_CLASS(CDialog));
    EXPECT_EQ(runtimeClass->m_pfnCreateObject, nullptr);
    EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CWnd)));
}

// Records how the dialog was ended, without a modal loop.
class RecordingGaussDlg : public CGaussDlg {
public:
    std::vector<int> ends;

protected:
    void OnOK() override {
        ends.push_back(IDOK);
        CGaussDlg::OnOK();
    }
    void OnCancel() override {
        ends.push_back(IDCANCEL);
        CGaussDlg::OnCancel();
    }
};

TEST(GaussDialog, EnterInABoxEndsThroughOkWithTheTextsSaved) {
    RecordingGaussDlg dialog;
    ShowModeless(dialog);
    TypeInto(dialog, 1005, "42");
    QTest::keyClick(Box(dialog, 1005), Qt::Key_Return);
    EXPECT_THAT(dialog.ends, testing::ElementsAre(IDOK));
    EXPECT_EQ(dialog.m_strA[2][2], "42");
    EXPECT_FALSE(dialog.IsWindowVisible());
}

TEST(GaussDialog, EscapeAndTheCloseBoxCancel) {
    RecordingGaussDlg escaped;
    ShowModeless(escaped);
    TypeInto(escaped, 1003, "5");
    QTest::keyClick(Box(escaped, 1003), Qt::Key_Escape);
    EXPECT_THAT(escaped.ends, testing::ElementsAre(IDCANCEL));
    EXPECT_EQ(escaped.m_strA[1][3], "") << "Cancel saves nothing";
    EXPECT_FALSE(escaped.IsWindowVisible());

    RecordingGaussDlg closed;
    ShowModeless(closed);
    closed.GetSafeWidget()->close();
    EXPECT_THAT(closed.ends, testing::ElementsAre(IDCANCEL));
    EXPECT_FALSE(closed.IsWindowVisible());
}

// The modal loop, run twice as the view runs it: each opening is a fresh, empty dialog.
TEST(GaussDialog, ModalRunsEndWithTheirResultAndReopenEmpty) {
    std::vector<QString> boxesAtSecondOpening;
    const auto inModalLoop = [](const std::function<void(QWidget*)>& act) {
        QTimer::singleShot(0, [act] {
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget(); }));
            act(QApplication::activeModalWidget());
        });
    };

    inModalLoop([](QWidget* window) {
        auto* box = window->findChild<QLineEdit*>("control1001");
        QTest::keyClicks(box, "4");
        QTest::keyClick(box, Qt::Key_Enter);
    });
    {
        CGaussDlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetSafeWidget(), nullptr) << "the window is gone after DoModal";
        EXPECT_EQ(dialog.m_strA[1][1], "4");
    }

    inModalLoop([&boxesAtSecondOpening](QWidget* window) {
        for (int id : kBoxes)
            boxesAtSecondOpening.push_back(
                window->findChild<QLineEdit*>(QStringLiteral("control%1").arg(id))->text());
        QTest::keyClick(window, Qt::Key_Escape);
    });
    CGaussDlg reopened;
    EXPECT_EQ(reopened.DoModal(), IDCANCEL);
    EXPECT_THAT(boxesAtSecondOpening, testing::Each(QString()));
    EXPECT_EQ(boxesAtSecondOpening.size(), 12u);
}

} // namespace
