// Names as hostile users make them, in the windows that show them and in the file commands:
// control characters and markup in a name show as text in the caption, the recent-file menu
// and the message box; Save As names the file the user chose; a file nobody may write makes
// Save ask for a name, for root too.

#include "MavrixTestSupport.h"

#include "app/CRecentFileList.h"
#include "docview/CDocument.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr const char* kHostile = "<h1>BIG<img src=x>\x1b]0;owned\x07\x1b[2J\r\nFAKE.txt";
// The same as a window shows it.
constexpr const char* kHostileShown =
    "<h1>BIG<img src=x>\xe2\x90\x9b]0;owned\xe2\x90\x87\xe2\x90\x9b[2J\xe2\x90\x8d\xe2\x90\x8a"
    "FAKE.txt";

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool HasControlCharacter(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

class HostileNamesTest : public MavrixTest {
protected:
    CDocument& Document() const { return *m_frame->GetActiveDocument(); }
    std::string InFolder(const std::string& name) const {
        return m_dir.path().toStdString() + '/' + name;
    }

    QTemporaryDir m_dir;
};

TEST_F(HostileNamesTest, CaptionAndRecentFileMenuShowControlCharactersAsSymbols) {
    const std::string path = InFolder(kHostile);
    std::ofstream(path) << "x";
    ASSERT_EQ(Contents(path), "x");
    Start({CString(path)});
    EXPECT_EQ(Caption(), QString("Mavrix - ") + kHostileShown);
    emit Popup("&File")->aboutToShow();
    const QAction& item = *Action(ID_FILE_MRU_FILE1);
    // The menu may shorten it in the middle; the tooltip has it whole.
    EXPECT_FALSE(HasControlCharacter(item.text())) << item.text().toStdString();
    EXPECT_TRUE(item.text().endsWith(QString::fromUtf8("\xe2\x90\x8d\xe2\x90\x8a"
                                                       "FAKE.txt")))
        << item.text().toStdString();
    EXPECT_EQ(item.toolTip(), m_dir.path() + '/' + kHostileShown);
    EXPECT_EQ((*theApp.GetRecentFileList())[0].str(), path); // the file itself, byte for byte
}

TEST_F(HostileNamesTest, MessageBoxShowsTheNameAsPlainTextAndTheLineEscapesIt) {
    Start();
    const std::string path = InFolder(std::string("missing/") + kHostile);
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    WhenModalShows([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        format = box->textFormat();
        box->accept();
    });
    testing::internal::CaptureStderr();
    EXPECT_EQ(theApp.OpenDocumentFile(path.c_str()), nullptr);
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::string line = errors.substr(0, errors.find('\n')); // Qt may add lines of its own

    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(text.startsWith("Cannot open the file \"" + m_dir.path() + "/missing/" +
                                kHostileShown + "\":\n"))
        << text.toStdString();
    EXPECT_EQ(text.count('\n'), 1) << text.toStdString(); // only the message's own break
    EXPECT_EQ(line, ": Cannot open the file \"" + InFolder("missing/") +
                        "<h1>BIG<img src=x>\\e]0;owned\\x07\\e[2J\\r\\nFAKE.txt\": No such file or "
                        "directory.");
}

// Answers Qt's "replace it?" question with Yes once it shows over the file dialog.
void ConfirmReplace() {
    QTimer::singleShot(5, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
        else
            ConfirmReplace();
    });
}

// A document named in bytes that are not UTF-8 next to the file whose name the dialog would
// show for it ("\xff\xfe.txt" shows as U+FFFD twice): the dialog offers only the folder, and
// the look-alike the user picks is the file written.
TEST_F(HostileNamesTest, SaveAsWritesTheLookAlikeTheUserChose) {
    const std::string document = InFolder("\xff\xfe.txt");
    const std::string lookAlike = InFolder("\xef\xbf\xbd\xef\xbf\xbd.txt");
    std::ofstream(document) << "kept";
    std::ofstream(lookAlike) << "replaced";
    Start({CString(document)});
    QStringList proposed;
    QString folder;
    WhenModalShows([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        proposed = dialog->selectedFiles();
        folder = dialog->directory().absolutePath();
        dialog->selectFile(QString::fromStdString(lookAlike));
        ConfirmReplace();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    Action(ID_FILE_SAVE_AS)->trigger();

    EXPECT_FALSE(proposed.contains(QString::fromStdString(lookAlike)))
        << proposed.join(' ').toStdString();
    EXPECT_EQ(folder, m_dir.path());
    EXPECT_EQ(Contents(document), "kept");
    EXPECT_EQ(Contents(lookAlike), "");
    EXPECT_EQ(Document().GetPathName().str(), lookAlike);
}

struct SaveOfMode {
    mode_t mode;
    bool asks;
};

class ReadOnlySaveTest : public HostileNamesTest, public testing::WithParamInterface<SaveOfMode> {};

// Whoever runs it, root included: a file that no one may write by its mode makes Save ask
// for a name (here the question is cancelled) and stays as it was.
TEST_P(ReadOnlySaveTest, AsksForANameWhenTheModeAllowsNoWriting) {
    const SaveOfMode& row = GetParam();
    const std::string path = InFolder("file.txt");
    std::ofstream(path) << "old";
    ASSERT_EQ(::chmod(path.c_str(), row.mode), 0);
    Start({CString(path)});
    ModalCatcher catcher;
    EXPECT_EQ(Document().DoFileSave(), !row.asks);
    EXPECT_EQ(catcher.dialogs.size(), row.asks ? 1 : 0) << catcher.dialogs.join(',').toStdString();
    EXPECT_EQ(Contents(path), row.asks ? "old" : "");
}

INSTANTIATE_TEST_SUITE_P(Modes, ReadOnlySaveTest,
                         testing::Values(SaveOfMode{0444, true}, SaveOfMode{0400, true},
                                         SaveOfMode{0644, false}, SaveOfMode{0600, false}),
                         [](const auto& row) {
                             return "Mode0" + std::to_string(row.param.mode >> 6) +
                                    std::to_string((row.param.mode >> 3) & 7) +
                                    std::to_string(row.param.mode & 7);
                         });

} // namespace
