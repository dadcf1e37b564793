// Print, Print Setup and direct printing from Mavrix's main window: Print asks through the
// print dialog and starts with the whole document, direct printing does not ask, and the
// printer chosen in Print Setup, which prints nothing itself, is the one later printing uses.

#include "MavrixTestSupport.h"

#include "PdfText.h"
#include "Tmpfs.h"
#include "object/QtText.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// Counts the windows that show.
class ShowCounter : public QObject {
public:
    ShowCounter() { qApp->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isWindow())
            ++shown;
        return false;
    }
};

class PrintCommandsTest : public MavrixTest {
protected:
    // Chooses printing into file in the print dialog that shows next, and accepts it.
    static void ChoosePdfFileWhenAsked(const QString& file, QString* title = nullptr) {
        WhenModalShows([file, title](QWidget& modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            if (title)
                *title = dialog->windowTitle();
            auto* fileName = dialog->findChild<QLineEdit*>("filename");
            ASSERT_NE(fileName, nullptr);
            fileName->setText(file);
            dialog->accept();
        });
    }

    QTemporaryDir m_dir;
};

TEST_F(PrintCommandsTest, PrintAsksThroughThePrintDialogAndPrintsOnePage) {
    Start();
    const QString file = m_dir.filePath("asked.pdf");
    ChoosePdfFileWhenAsked(file);
    Action(ID_FILE_PRINT)->trigger();
    const PdfText pdf = ReadPdfText(file);
    EXPECT_EQ(pdf.pages, 1);
    EXPECT_EQ(pdf.words.size(), 77u); // the 70 texts, the labels two words each
}

TEST_F(PrintCommandsTest, PrintSetupChoosesThePrinterThatDirectPrintingUses) {
    Start();
    const QString file = m_dir.filePath("chosen.pdf");
    QString title;
    ChoosePdfFileWhenAsked(file, &title);
    Action(ID_FILE_PRINT_SETUP)->trigger();
    EXPECT_EQ(title, "Print Setup");
    ASSERT_FALSE(QFileInfo::exists(file));

    bool asked = false;
    WhenModalShows([&asked](QWidget& modal) {
        asked = true;
        modal.close();
    });
    m_frame->OnCmdMsg(ID_FILE_PRINT_DIRECT);
    EXPECT_FALSE(asked);
    EXPECT_EQ(ReadPdfText(file).pages, 1);
}

TEST_F(PrintCommandsTest, PrintSetupOffersOnlyOkAndCancel) {
    Start();
    QStringList buttons;
    WhenModalShows([&buttons](QWidget& modal) {
        for (QAbstractButton* button : modal.findChild<QDialogButtonBox*>()->buttons()) {
            if (button->isVisible())
                buttons << button->text();
        }
        static_cast<QDialog&>(modal).accept();
    });
    Action(ID_FILE_PRINT_SETUP)->trigger();
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Cancel", "OK"}));
}

TEST_F(PrintCommandsTest, ARangeWithoutPagesPrintsNothingAndTheNextPrintTakesAll) {
    Start();
    const QString file = m_dir.filePath("range.pdf");
    QString message;
    WhenModalShows([file, &message](QWidget& modal) {
        modal.findChild<QRadioButton*>("printRange")->setChecked(true);
        modal.findChild<QSpinBox*>("from")->setValue(2);
        modal.findChild<QSpinBox*>("to")->setValue(3);
        modal.findChild<QLineEdit*>("filename")->setText(file);
        static_cast<QDialog&>(modal).accept();
        ReadNextMessage(message);
    });
    Action(ID_FILE_PRINT)->trigger();
    EXPECT_EQ(message, "The pages chosen are not in the document, so nothing was printed.");
    EXPECT_FALSE(QFileInfo::exists(file));

    bool wholeDocument = false;
    WhenModalShows([file, &wholeDocument](QWidget& modal) {
        wholeDocument = modal.findChild<QRadioButton*>("printAll")->isChecked();
        modal.findChild<QLineEdit*>("filename")->setText(file);
        static_cast<QDialog&>(modal).accept();
    });
    Action(ID_FILE_PRINT)->trigger();
    EXPECT_TRUE(wholeDocument);
    EXPECT_EQ(ReadPdfText(file).pages, 1);
}

TEST_F(PrintCommandsTest, PrintingFromTheCommandLineShowsNoWindowAndEndsStartUp) {
    const QString document = m_dir.filePath("notes.txt");
    ASSERT_TRUE(QFile(document).open(QIODevice::WriteOnly));
    const QString file = m_dir.filePath("quiet.pdf");
    ShowCounter windows;
    EXPECT_EQ(Start({"/pt", FromQString(document), "PDF", "driver", FromQString(file)}), nullptr);
    EXPECT_EQ(windows.shown, 0);
    EXPECT_EQ(ReadPdfText(file).pages, 1);
    EXPECT_EQ(theApp.m_exitCode, 0);
}

TEST_F(PrintCommandsTest, CancelledPrintPrintsNothing) {
    Start();
    WhenModalShows([](QWidget& modal) { static_cast<QDialog&>(modal).reject(); });
    Action(ID_FILE_PRINT)->trigger();
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

// The tests' print server is a socket that is not there.
TEST_F(PrintCommandsTest, DirectPrintingWithNoServerSaysWhyInTheWindow) {
    ASSERT_EQ(qgetenv("CUPS_SERVER"), "/nonexistent/cups.sock");
    Start();
    QString message;
    ReadNextMessage(message);
    m_frame->OnCmdMsg(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(message, "The print server \"/nonexistent/cups.sock\" cannot be reached, so nothing "
                       "was printed:\nNo such file or directory.");
    EXPECT_EQ(theApp.m_exitCode, 0);
}

// Print to File into a folder that fills up says so, and leaves no part of the file.
TEST_F(PrintCommandsTest, PrintToFileIntoAFullFolderSaysSo) {
    const Tmpfs full(m_dir.filePath("full"));
    if (!full.Mounted())
        GTEST_SKIP() << full.Reason().toStdString();
    Start();
    const QString file = m_dir.filePath("full/out.pdf");
    QString message;
    WhenModalShows([&](QWidget& modal) {
        modal.findChild<QLineEdit*>("filename")->setText(file);
        static_cast<QDialog&>(modal).accept();
        ReadNextMessage(message);
    });
    Action(ID_FILE_PRINT)->trigger();
    EXPECT_EQ(message, "Printing on \"" + file + "\" failed:\nNo space left on device.");
    EXPECT_TRUE(QDir(m_dir.filePath("full")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

} // namespace
