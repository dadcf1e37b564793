// Print preview in Mavrix's main window: in place of the view with its own bar, the frame's
// toolbar, menu and accelerators out of the way, Close bringing the same view back, the page
// count kept in the settings only once chosen; the bar's buttons worked from the keyboard (Tab,
// Space and Return, their letters with Alt in each language the program ships) and named for
// assistive tools.

#include "MavrixTestSupport.h"

#include "docview/CView.h"
#include "docview/PreviewWidget.h"
#include "docview/PrintPreviewBar.h"
#include "window/FrameWidget.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QSettings>
#include <QToolBar>
#include <QTranslator>

#include <map>
#include <set>

namespace {

class PrintPreviewTest : public MavrixTest {
protected:
    // Null when no widget of that name exists or it is of another class, so callers check the
    // result before they use it.
    PreviewWidget* OpenPreview() {
        Action(ID_FILE_PRINT_PREVIEW)->trigger();
        return dynamic_cast<PreviewWidget*>(Window().findChild<QWidget*>("printPreview"));
    }
    // Triggers the action itself, which needs neither focus nor a shown window. A disabled action
    // sends nothing.
    static void Press(PreviewWidget& preview, UINT button) {
        preview.Bar().Action(button)->trigger();
    }
    // Closes it with its button and waits until it is gone.
    static bool Close(PreviewWidget* preview) {
        // The preview may be deleted only once the event loop runs, so the wait processes events
        // until the QPointer turns null. After a true result the caller's own pointer is dangling;
        // false means the wait ran out.
        QPointer<PreviewWidget> alive(preview);
        Press(*preview, AFX_ID_PREVIEW_CLOSE);
        return QTest::qWaitFor([&] { return alive.isNull(); });
    }
    QWidget* ViewWidget() const { return m_frame->GetActiveView()->GetSafeWidget(); }
    QToolBar* ToolBar() const { return Window().findChild<QToolBar*>(); }
    // 0 when it was not written.
    static int SavedPreviewPages() {
        // Reads the stored settings under the application's organisation and name, not the value
        // the program holds in memory. The choices are 1 and 2, which leaves 0 free to mean that
        // there is no entry.
        return QSettings("Local AppWizard-Generated Applications", "Mavrix")
            .value("Settings/PreviewPages", 0)
            .toInt();
    }
};

TEST_F(PrintPreviewTest, ShowsInPlaceOfTheViewAndCloseBringsTheSameViewBack) {
    Start();
    CView* view = m_frame->GetActiveView();
    // A QPointer, so that a view widget destroyed and made anew shows as null afterward instead of
    // leaving a dangling address to compare.
    const QPointer<QWidget> viewWidget = ViewWidget();
    PreviewWidget* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);

    // isHidden() tells the widget's own state. isVisible() would be false for children of a window
    // that has not been shown, as here.
    EXPECT_TRUE(viewWidget->isHidden());
    EXPECT_FALSE(preview->isHidden());
    EXPECT_EQ(preview->Pages().pageCount(), 1);
    EXPECT_TRUE(ToolBar()->isHidden());
    EXPECT_FALSE(Window().menuBar()->isEnabled());

    ASSERT_TRUE(Close(preview));
    ASSERT_FALSE(viewWidget.isNull());
    EXPECT_FALSE(viewWidget->isHidden());
    EXPECT_EQ(m_frame->GetActiveView(), view);
    // The widget has to be back in the frame's client area, not merely unhidden.
    EXPECT_EQ(static_cast<FrameWidget&>(Window()).clientWidget(), viewWidget);
    EXPECT_FALSE(ToolBar()->isHidden());
    EXPECT_TRUE(Window().menuBar()->isEnabled());
}

TEST_F(PrintPreviewTest, AToolbarTheUserHidStaysHiddenAfterward) {
    Start();
    // The command toggles the bar, so from its shown state at start one trigger hides it.
    Action(ID_VIEW_TOOLBAR)->trigger();
    ASSERT_TRUE(ToolBar()->isHidden());
    ASSERT_TRUE(Close(OpenPreview()));
    // Closing has to restore the state found on opening; simply showing the bar would undo the
    // user's choice.
    EXPECT_TRUE(ToolBar()->isHidden());
}

TEST_F(PrintPreviewTest, EscapeClosesIt) {
    Start();
    Window().show();
    // Keys go to the active window, so the test waits for activation before it sends one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    // A QPointer, because the key press below ends the preview's life.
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
    // One handler serves both key presses: the count must be 0 while the preview is open and 1
    // after it has closed.
    int dialogs = 0;
    WhenModalShows([&dialogs](QWidget& modal) {
        ++dialogs;
        static_cast<QDialog&>(modal).reject();
    });
    QPointer<PreviewWidget> preview = OpenPreview();
    ASSERT_FALSE(preview.isNull());
    QTest::keyClick(&preview->Pages(), Qt::Key_P, Qt::ControlModifier);
    // That no dialog comes can only be seen by giving the event loop time in which one could show.
    QTest::qWait(50);
    EXPECT_EQ(dialogs, 0);
    EXPECT_FALSE(preview.isNull());

    ASSERT_TRUE(Close(preview));
    // The same key now has to work, which proves that the count of 0 above was due to the preview
    // and not to a key that goes nowhere.
    QTest::keyClick(ViewWidget(), Qt::Key_P, Qt::ControlModifier); // the print dialog again
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs == 1; }));
}

TEST_F(PrintPreviewTest, ButtonsFollowThePagesAndTheZoom) {
    Start();
    PreviewWidget* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    // Asks the bar anew at each call, since the states change with every step below.
    const auto enabled = [preview](UINT button) {
        return preview->Bar().Action(button)->isEnabled();
    };
    // The one page: nowhere to turn to.
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_NEXT));
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_PREV));
    EXPECT_TRUE(enabled(AFX_ID_PREVIEW_ZOOMIN));
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_ZOOMOUT));

    // Measured and not written as a number, because the factor that fits a page depends on the
    // size of the window.
    const qreal fit = preview->Pages().zoomFactor();
    Press(*preview, AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_GT(preview->Pages().zoomFactor(), fit);
    EXPECT_TRUE(enabled(AFX_ID_PREVIEW_ZOOMOUT));
    // There are two steps above fit: after the first both zoom buttons work, after the second Zoom
    // In has nowhere to go, and two steps out lead back to fit.
    Press(*preview, AFX_ID_PREVIEW_ZOOMIN);
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_ZOOMIN));
    Press(*preview, AFX_ID_PREVIEW_ZOOMOUT);
    Press(*preview, AFX_ID_PREVIEW_ZOOMOUT);
    // The mode is compared, not the factor: fitting the view is a state of its own, which a fixed
    // zoom of the same size would not be.
    EXPECT_EQ(preview->Pages().zoomMode(), QPrintPreviewWidget::FitInView);
    EXPECT_FALSE(enabled(AFX_ID_PREVIEW_ZOOMOUT));
}

TEST_F(PrintPreviewTest, PrintClosesThePreviewAndAsksThroughThePrintDialog) {
    Start();
    QPointer<PreviewWidget> preview = OpenPreview();
    ASSERT_FALSE(preview.isNull());
    bool asked = false;
    // Rejecting the dialog keeps the test from printing; its class is noted first, so that some
    // other modal does not pass for it.
    WhenModalShows([&asked](QWidget& modal) {
        asked = qobject_cast<QPrintDialog*>(&modal) != nullptr;
        static_cast<QDialog&>(modal).reject();
    });
    Press(*preview, AFX_ID_PREVIEW_PRINT);
    // The dialog may come from the event loop after the preview has closed, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked; }));
    EXPECT_TRUE(preview.isNull());
    EXPECT_FALSE(ViewWidget()->isHidden());
}

// The button names the view the next press brings. With no press one page shows, the text is Two
// Page and nothing is saved; one press saves 2 and the text becomes One Page; a second goes back
// to one page but saves 1, because it was chosen.
struct PageCountChoice {
    int presses; // of the One Page / Two Page button
    int saved;   // Settings/PreviewPages after exit; 0 when not written
    const char* buttonText;
};

// GoogleTest finds this overload by the type of the row and uses it to describe the row in its
// output, in place of raw bytes.
void PrintTo(const PageCountChoice& row, std::ostream* out) {
    *out << row.presses << " presses";
}

// The fixture it extends has no parameter, so the parameter interface is added beside it.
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
    // Called by hand to run the program's exit step, after which the stored value is compared.
    theApp.ExitInstance();
    EXPECT_EQ(SavedPreviewPages(), row.saved);
}

INSTANTIATE_TEST_SUITE_P(Rows, PreviewPagesTest,
                         testing::Values(PageCountChoice{0, 0, "&Two Page"},
                                         PageCountChoice{1, 2, "&One Page"},
                                         PageCountChoice{2, 1, "&Two Page"}),
                         [](const auto& row) {
                             // Test names may hold only letters, digits and underscores, so the
                             // rows become Presses0, Presses1 and Presses2.
                             return "Presses" + std::to_string(row.param.presses);
                         });

TEST_F(PrintPreviewTest, OpensWithThePageCountLastChosen) {
    // Name and key decide which settings are written, so both are set before WriteProfileInt, and
    // all of it before Start(), as if an earlier run had saved the choice.
    theApp.m_pszAppName = "Mavrix";
    theApp.SetRegistryKey("Local AppWizard-Generated Applications");
    theApp.WriteProfileInt("Settings", "PreviewPages", 2);
    Start();
    PreviewWidget* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Pages().viewMode(), QPrintPreviewWidget::FacingPagesView);
    EXPECT_EQ(preview->Bar().Action(AFX_ID_PREVIEW_NUMPAGE)->text(), "&One Page");
}

// The bar's buttons, left to right.
constexpr UINT kBarOrder[] = {AFX_ID_PREVIEW_PRINT,   AFX_ID_PREVIEW_NEXT,   AFX_ID_PREVIEW_PREV,
                              AFX_ID_PREVIEW_NUMPAGE, AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMOUT,
                              AFX_ID_PREVIEW_CLOSE};

// Mavrix's catalog for a language installed while it lives; "en" has none, the resources' own
// texts being English.
class Language {
public:
    // Create it before Start(), so that texts made during start-up are already looked up in the
    // catalog. For "en" nothing is loaded or installed; for other codes both steps must succeed.
    explicit Language(const std::string& code) {
        m_loaded = code == "en" || (m_translator.load(QStringLiteral("mavrix_%1").arg(code.c_str()),
                                                      QStringLiteral(CATALOG_FOLDER)) &&
                                    QCoreApplication::installTranslator(&m_translator));
    }
    bool Loaded() const { return m_loaded; }

private:
    // A QTranslator removes itself from the application when it is destroyed, so the language ends
    // with this object.
    QTranslator m_translator;
    bool m_loaded = false;
};

// The letter a text's "&" underlines, in lower case; null when it has none.
QChar Mnemonic(const QString& text) {
    // "&&" stands for a plain ampersand. It is replaced by two characters, so positions still
    // match the original: in "A && &B" the mark is found at 5 and the letter is B at 6.
    const qsizetype mark = QString(text).replace("&&", "__").indexOf('&');
    // An ampersand at the very end has no letter after it and counts as none.
    return mark >= 0 && mark + 1 < text.size() ? text[mark + 1].toLower() : QChar();
}

// The preview opened in the shown and active window, as the keyboard needs it, with the commands
// its buttons send recorded.
class PreviewKeysTest : public PrintPreviewTest {
protected:
    // Null when the window does not become active or no preview opens. What is sent from here on
    // lands in m_sent, including commands from Press(), so tests clear it before the key they
    // examine.
    PreviewWidget* OpenShown() {
        Window().show();
        if (!QTest::qWaitForWindowActive(&Window()))
            return nullptr;
        PreviewWidget* preview = OpenPreview();
        if (!preview)
            return nullptr;
        for (UINT id : kBarOrder) {
            // The preview is the context of the connection, so recording ends when it is
            // destroyed.
            QObject::connect(preview->Bar().Action(id), &QAction::triggered, preview,
                             [this, id] { m_sent.push_back(id); });
        }
        return preview;
    }
    // Every button enabled, as for a longer document, zoomed in.
    static void EnableAll(const PreviewWidget& preview) {
        // The bar sets these states itself as the view and zoom change, so call this after such
        // presses, not before.
        for (UINT id : kBarOrder)
            preview.Bar().Action(id)->setEnabled(true);
    }
    // Returns at once if something is already recorded, so m_sent has to be emptied before the key
    // is sent.
    bool WaitForSent() {
        return QTest::qWaitFor([this] { return !m_sent.empty(); });
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    // Sent to whichever widget has the focus at that moment, as a real key would be. Something
    // must have the focus.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, modifiers);
    }
    // The button that has the keyboard as its text, "pages" for the pages, else the widget's
    // class.
    static QString FocusedName(const PreviewWidget& preview) {
        QWidget* focused = Focused();
        for (UINT id : kBarOrder) {
            if (preview.Bar().Button(id) == focused)
                return preview.Bar().Action(id)->text();
        }
        // Inside the preview area the focus may be on an inner widget, so descendants count as the
        // pages.
        if (focused && preview.Pages().isAncestorOf(focused))
            return QStringLiteral("pages");
        // A name is returned in these cases too, so that a failed comparison shows where the
        // keyboard went.
        return focused ? focused->metaObject()->className() : QStringLiteral("nothing");
    }
    // Found by the toolbar command it holds and not by its title, which differs between languages.
    QMenu* ViewMenu() const {
        for (QAction* title : Window().menuBar()->actions()) {
            // An entry of the menu bar need not have a menu.
            if (title->menu() && title->menu()->actions().contains(Action(ID_VIEW_TOOLBAR)))
                return title->menu();
        }
        return nullptr;
    }

    std::vector<UINT> m_sent;
};

struct MnemonicRow {
    const char* language;
    int pages;      // shown when the letter is pressed, which names the page button
    // Qt's codes for letter keys equal the capital Latin letters, which is why the rows can be
    // turned into char and QChar.
    Qt::Key letter; // pressed with Alt
    UINT command;   // sent; 0 for a letter two buttons share, which sends none
};

void PrintTo(const MnemonicRow& row, std::ostream* out) {
    *out << row.language << ", " << row.pages << " pages, Alt+" << char(row.letter);
}

class PreviewMnemonicTest : public PreviewKeysTest,
                            public testing::WithParamInterface<MnemonicRow> {};

// With every button enabled, so that a letter would find any other button that has it.
TEST_P(PreviewMnemonicTest, AltWithTheLetterPressesItsButtonAndOpensNoMenu) {
    const MnemonicRow& row = GetParam();
    const Language language(row.language);
    ASSERT_TRUE(language.Loaded());
    ModalCatcher catcher; // refuses the Print dialog that Print asks through
    Start();
    PreviewWidget* preview = OpenShown();
    ASSERT_NE(preview, nullptr);
    // The page button changes its text with the view, and with it its letter: in English T for Two
    // Page, O for One Page.
    if (row.pages == 2)
        Press(*preview, AFX_ID_PREVIEW_NUMPAGE);
    EnableAll(*preview);
    // Drops the page button's command, which the press above has already recorded.
    m_sent.clear();

    Key(row.letter, Qt::AltModifier);
    // Alt with a letter is also how menus are opened, so neither a popup nor a chosen menu title
    // may result.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Window().menuBar()->activeAction(), nullptr);
    if (row.command != 0) {
        ASSERT_TRUE(WaitForSent());
        // The whole list is compared, so a second button that answered by then fails the test as
        // well.
        EXPECT_EQ(m_sent, std::vector<UINT>{row.command});
        return;
    }
    // A shared letter takes the focus to a button that has it and presses none.
    EXPECT_EQ(Mnemonic(FocusedName(*preview)), QChar(static_cast<char16_t>(row.letter)).toLower());
    // A button pressed by its letter first goes down and sends its command a moment later, so an
    // empty m_sent alone would not prove that none was pressed.
    for (UINT id : kBarOrder)
        EXPECT_FALSE(static_cast<QAbstractButton*>(preview->Bar().Button(id))->isDown());
    EXPECT_TRUE(m_sent.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, PreviewMnemonicTest, testing::Values(
    MnemonicRow{"en", 1, Qt::Key_P, AFX_ID_PREVIEW_PRINT},
    MnemonicRow{"en", 1, Qt::Key_N, AFX_ID_PREVIEW_NEXT},
    MnemonicRow{"en", 1, Qt::Key_V, AFX_ID_PREVIEW_PREV},
    MnemonicRow{"en", 1, Qt::Key_T, AFX_ID_PREVIEW_NUMPAGE},
    MnemonicRow{"en", 2, Qt::Key_O, 0}, // One Page and Zoom Out
    MnemonicRow{"en", 1, Qt::Key_I, AFX_ID_PREVIEW_ZOOMIN},
    MnemonicRow{"en", 1, Qt::Key_O, AFX_ID_PREVIEW_ZOOMOUT},
    MnemonicRow{"en", 1, Qt::Key_C, AFX_ID_PREVIEW_CLOSE},
    MnemonicRow{"de", 1, Qt::Key_D, AFX_ID_PREVIEW_PRINT},
    MnemonicRow{"de", 1, Qt::Key_N, AFX_ID_PREVIEW_NEXT},
    MnemonicRow{"de", 1, Qt::Key_V, AFX_ID_PREVIEW_PREV},
    MnemonicRow{"de", 1, Qt::Key_Z, AFX_ID_PREVIEW_NUMPAGE},
    MnemonicRow{"de", 2, Qt::Key_E, AFX_ID_PREVIEW_NUMPAGE},
    MnemonicRow{"de", 1, Qt::Key_G, AFX_ID_PREVIEW_ZOOMIN},
    MnemonicRow{"de", 1, Qt::Key_K, AFX_ID_PREVIEW_ZOOMOUT},
    MnemonicRow{"de", 1, Qt::Key_S, AFX_ID_PREVIEW_CLOSE},
    MnemonicRow{"fr", 1, Qt::Key_I, AFX_ID_PREVIEW_PRINT},
    MnemonicRow{"fr", 1, Qt::Key_S, AFX_ID_PREVIEW_NEXT},
    MnemonicRow{"fr", 1, Qt::Key_P, AFX_ID_PREVIEW_PREV},
    MnemonicRow{"fr", 1, Qt::Key_D, AFX_ID_PREVIEW_NUMPAGE},
    MnemonicRow{"fr", 2, Qt::Key_U, AFX_ID_PREVIEW_NUMPAGE},
    MnemonicRow{"fr", 1, Qt::Key_A, AFX_ID_PREVIEW_ZOOMIN},
    MnemonicRow{"fr", 1, Qt::Key_R, AFX_ID_PREVIEW_ZOOMOUT},
    MnemonicRow{"fr", 1, Qt::Key_F, AFX_ID_PREVIEW_CLOSE}),
    [](const auto& row) {
        // Gives names such as en_1_P. The page count keeps apart rows with the same letter, as
        // en_1_O and en_2_O.
        return std::string(row.param.language) + "_" + std::to_string(row.param.pages) + "_" +
               char(row.param.letter);
    });
// clang-format on

struct SharedLetters {
    const char* language;
    // In English the one-page letters P, N, V, T, I, O, C all differ; with two pages T becomes O,
    // which Zoom Out has too, so the set is {o}.
    std::set<QChar> shared; // by two buttons at once, in either page view
};

void PrintTo(const SharedLetters& row, std::ostream* out) {
    *out << row.language;
}

class PreviewLettersTest : public PreviewKeysTest,
                           public testing::WithParamInterface<SharedLetters> {};

TEST_P(PreviewLettersTest, AreSharedOnlyWhereTheLayersEnglishSharesThem) {
    const SharedLetters& row = GetParam();
    const Language language(row.language);
    ASSERT_TRUE(language.Loaded());
    Start();
    // The window is not shown here, as texts are read and actions triggered without a key press.
    PreviewWidget* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    std::set<QChar> shared;
    for (int view = 0; view < 2; ++view) {
        // Started afresh for each view, since letters clash only when they are on the bar
        // together; one kept from the other view would be reported wrongly.
        std::set<QChar> letters;
        for (UINT id : kBarOrder) {
            const QChar letter = Mnemonic(preview->Bar().Action(id)->text());
            // Two texts without a letter would both give the null character and look like a shared
            // one.
            EXPECT_FALSE(letter.isNull()) << preview->Bar().Action(id)->text().toStdString();
            if (!letters.insert(letter).second)
                shared.insert(letter);
        }
        // Switches to the other view for the second round; the press at the end of that round
        // switches back.
        Press(*preview, AFX_ID_PREVIEW_NUMPAGE);
    }
    EXPECT_EQ(shared, row.shared);
}

INSTANTIATE_TEST_SUITE_P(Rows, PreviewLettersTest,
                         testing::Values(SharedLetters{"en", {QChar('o')}}, SharedLetters{"de", {}},
                                         SharedLetters{"fr", {}}),
                         [](const auto& row) { return std::string(row.param.language); });

// Alt+O in English: One Page's letter alone while the page fits, shared with Zoom Out once
// zoomed in.
TEST_F(PreviewKeysTest, ASharedLetterGoesFromButtonToButtonAndSpacePressesTheFocusedOne) {
    Start();
    PreviewWidget* preview = OpenShown();
    ASSERT_NE(preview, nullptr);
    // With two pages shown the button reads One Page. Zoom Out has the same letter but is disabled
    // at fit, so Alt+O has a single taker and presses it.
    Press(*preview, AFX_ID_PREVIEW_NUMPAGE);
    m_sent.clear();
    Key(Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(WaitForSent());
    EXPECT_EQ(m_sent, std::vector<UINT>{AFX_ID_PREVIEW_NUMPAGE});

    // Alt+O has just switched back to one page, so this press brings the letter O to the button
    // again, and zooming in then enables its rival.
    Press(*preview, AFX_ID_PREVIEW_NUMPAGE);
    Press(*preview, AFX_ID_PREVIEW_ZOOMIN);
    m_sent.clear();
    // Qt goes from one to the other in an order of its own.
    std::set<QString> reached;
    // Two presses have to reach both buttons; collecting them in a set leaves their order open.
    for (int press = 0; press < 2; ++press) {
        Key(Qt::Key_O, Qt::AltModifier);
        reached.insert(FocusedName(*preview));
    }
    EXPECT_EQ(reached, (std::set<QString>{"&One Page", "Zoom &Out"}));
    EXPECT_TRUE(m_sent.empty());
    // Which button ended up with the focus is not fixed, so the expected command is taken from
    // where it is now.
    const UINT focused =
        FocusedName(*preview) == "Zoom &Out" ? AFX_ID_PREVIEW_ZOOMOUT : AFX_ID_PREVIEW_NUMPAGE;
    Key(Qt::Key_Space);
    // Compared without waiting, because the key click includes the release of Space, and that
    // release is what clicks the button.
    EXPECT_EQ(m_sent, std::vector<UINT>{focused});
}

struct TabRow {
    const char* name;
    bool allEnabled;      // else as Mavrix's one page at fit shows them
    // The first name appears again at the end to show that the round closes: 6 names take 5
    // presses of Tab.
    QStringList forwards; // from where the preview opens, Tab after Tab, back to the start
};

void PrintTo(const TabRow& row, std::ostream* out) {
    *out << row.name;
}

class PreviewTabTest : public PreviewKeysTest, public testing::WithParamInterface<TabRow> {};

TEST_P(PreviewTabTest, GoesAlongTheEnabledButtonsAndShiftTabBack) {
    const TabRow& row = GetParam();
    Start();
    PreviewWidget* preview = OpenShown();
    ASSERT_NE(preview, nullptr);
    if (row.allEnabled)
        EnableAll(*preview);
    // The first entry is where the focus is on opening, before any Tab, so the loop starts at 1.
    QStringList forwards{FocusedName(*preview)};
    for (qsizetype i = 1; i < row.forwards.size(); ++i) {
        Key(Qt::Key_Tab);
        forwards << FocusedName(*preview);
    }
    // Joined into one string, so that a failure prints both orders in full.
    EXPECT_EQ(forwards.join('|').toStdString(), row.forwards.join('|').toStdString());
    // Starts where the last Tab ended. Each name is put in front, so going back has to give the
    // same list as going forward.
    QStringList backwards{FocusedName(*preview)};
    for (qsizetype i = 1; i < row.forwards.size(); ++i) {
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        backwards.prepend(FocusedName(*preview));
    }
    EXPECT_EQ(backwards.join('|').toStdString(), row.forwards.join('|').toStdString());
}

// The first row lacks Next Page, Prev Page and Zoom Out, which are disabled for a single page at
// fit; Tab has to pass over them.
INSTANTIATE_TEST_SUITE_P(
    Rows, PreviewTabTest,
    testing::Values(TabRow{"OnePageAtFit",
                           false,
                           {"&Print...", "&Two Page", "Zoom &In", "&Close", "pages", "&Print..."}},
                    TabRow{"AllEnabled",
                           true,
                           {"&Print...", "&Next Page", "Pre&v Page", "&Two Page", "Zoom &In",
                            "Zoom &Out", "&Close", "pages", "&Print..."}}),
    [](const auto& row) { return std::string(row.param.name); });

struct KeyRow {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    UINT focused; // the button that has the keyboard
    UINT command; // sent
};

void PrintTo(const KeyRow& row, std::ostream* out) {
    *out << row.name;
}

class PreviewKeyTest : public PreviewKeysTest, public testing::WithParamInterface<KeyRow> {};

TEST_P(PreviewKeyTest, SendsItsCommandWhereverTheKeyboardIs) {
    const KeyRow& row = GetParam();
    Start();
    PreviewWidget* preview = OpenShown();
    ASSERT_NE(preview, nullptr);
    // With one page at fit the page buttons are disabled, and Page Down and Page Up would have no
    // command to send.
    EnableAll(*preview);
    // Page Down, Page Up and Escape start from Print, whose command they must not send. Space,
    // Return and Enter have to press the very button that has the focus.
    preview->Bar().Button(row.focused)->setFocus();
    m_sent.clear();
    Key(row.key, row.modifiers);
    ASSERT_TRUE(WaitForSent());
    EXPECT_EQ(m_sent, std::vector<UINT>{row.command});
}

INSTANTIATE_TEST_SUITE_P(Rows, PreviewKeyTest,
                         testing::Values(KeyRow{"PageDown", Qt::Key_PageDown, Qt::NoModifier,
                                                AFX_ID_PREVIEW_PRINT, AFX_ID_PREVIEW_NEXT},
                                         KeyRow{"PageUp", Qt::Key_PageUp, Qt::NoModifier,
                                                AFX_ID_PREVIEW_PRINT, AFX_ID_PREVIEW_PREV},
                                         KeyRow{"Escape", Qt::Key_Escape, Qt::NoModifier,
                                                AFX_ID_PREVIEW_PRINT, AFX_ID_PREVIEW_CLOSE},
                                         KeyRow{"Space", Qt::Key_Space, Qt::NoModifier,
                                                AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMIN},
                                         KeyRow{"Return", Qt::Key_Return, Qt::NoModifier,
                                                AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMIN},
                                         KeyRow{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier,
                                                AFX_ID_PREVIEW_NUMPAGE, AFX_ID_PREVIEW_NUMPAGE}),
                         [](const auto& row) { return std::string(row.param.name); });

// Orca speaks a button's name as it takes the focus, and its letter as the key that presses it.
TEST_F(PreviewKeysTest, ButtonsAreNamedWithoutTheirMnemonicAndShowIt) {
    // For each button, the name without its ampersand and the key that presses it. The map is
    // sorted by command, not by place on the bar, so it serves for lookup and for the count.
    const std::map<UINT, std::pair<QString, QString>> expected = {
        {AFX_ID_PREVIEW_PRINT, {"Print...", "Alt+P"}},
        {AFX_ID_PREVIEW_NEXT, {"Next Page", "Alt+N"}},
        {AFX_ID_PREVIEW_PREV, {"Prev Page", "Alt+V"}},
        {AFX_ID_PREVIEW_NUMPAGE, {"Two Page", "Alt+T"}},
        {AFX_ID_PREVIEW_ZOOMIN, {"Zoom In", "Alt+I"}},
        {AFX_ID_PREVIEW_ZOOMOUT, {"Zoom Out", "Alt+O"}},
        {AFX_ID_PREVIEW_CLOSE, {"Close", "Alt+C"}},
    };
    Start();
    PreviewWidget* preview = OpenShown();
    ASSERT_NE(preview, nullptr);
    for (const auto& [id, heard] : expected) {
        auto* button = static_cast<QAbstractButton*>(preview->Bar().Button(id));
        // Qt keeps and owns this interface, so it is not deleted here.
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->role(), QAccessible::Button);
        EXPECT_EQ(shown->text(QAccessible::Name), heard.first);
        // Qt 6.4 writes the letter as the text has it ("Alt+v"), later releases in capitals.
        EXPECT_EQ(shown->text(QAccessible::Accelerator).toUpper(), heard.second.toUpper());
        // The button draws its text with the letter underlined.
        EXPECT_EQ(button->text(), preview->Bar().Action(id)->text());
    }
    // The keyboard starts on Print, so that is the first button a screen reader speaks.
    EXPECT_EQ(Focused(), preview->Bar().Button(AFX_ID_PREVIEW_PRINT));

    // The bar is named, and lists its seven buttons only: not its extension button, hidden
    // while every button fits.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&preview->Bar());
    EXPECT_EQ(bar->text(QAccessible::Name), "Print preview");
    // The count is compared first, so an extra child is caught even if it has the role of a
    // button.
    ASSERT_EQ(bar->childCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < bar->childCount(); ++i) {
        EXPECT_EQ(bar->child(i)->role(), QAccessible::Button);
        EXPECT_FALSE(bar->child(i)->state().invisible);
    }
}

struct MenuLetterRow {
    const char* language;
    // In English V belongs both to the View menu and to Prev Page, which is disabled for the
    // single page shown here, so the key has to do nothing at all.
    Qt::Key view;  // the View menu's letter
    Qt::Key close; // the Close button's letter
};

void PrintTo(const MenuLetterRow& row, std::ostream* out) {
    *out << row.language;
}

class PreviewMenuLetterTest : public PreviewKeysTest,
                              public testing::WithParamInterface<MenuLetterRow> {};

TEST_P(PreviewMenuLetterTest, TheMenuBarsLettersWaitUntilCloseAndThenWorkAgain) {
    const MenuLetterRow& row = GetParam();
    const Language language(row.language);
    ASSERT_TRUE(language.Loaded());
    Start();
    QPointer<PreviewWidget> preview = OpenShown();
    ASSERT_FALSE(preview.isNull());
    // Checked once here, since the lines below use the menu without a test for null.
    ASSERT_NE(ViewMenu(), nullptr);
    Key(row.view, Qt::AltModifier);
    EXPECT_FALSE(ViewMenu()->isVisible());
    // The preview's own letter has to work while those of the menu bar do not.
    Key(row.close, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.isNull(); }));
    // The focus has moved since the preview went; Key() looks it up again and sends the letter
    // there.
    Key(row.view, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return ViewMenu()->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(Rows, PreviewMenuLetterTest,
                         testing::Values(MenuLetterRow{"en", Qt::Key_V, Qt::Key_C},
                                         MenuLetterRow{"de", Qt::Key_A, Qt::Key_S},
                                         MenuLetterRow{"fr", Qt::Key_A, Qt::Key_F}),
                         [](const auto& row) { return std::string(row.param.language); });

} // namespace
