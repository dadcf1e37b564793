// The file commands: New, Open of any readable file, Save and Save As writing an empty file
// through the desktop's dialog, failures that leave the document as it was, recent files.

#include "MavrixTestSupport.h"

#include "app/CRecentFileList.h"
#include "docview/CDocument.h"
#include "window/CFrameWnd.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace {

// The tests give file commands through menu actions, theApp or the document, then compare the
// caption, the document's path, the recent files and what is on disk. Each test calls Start first,
// because the frame and its document come from there. A file dialog or message box appears in the
// middle of a command, so its answer is set up before the command is given. Files from MakeFile
// live in a temporary folder that belongs to the one test.
class DocumentTest : public MavrixTest {
protected:
    // Usable only after Start has made the frame and a document. The document is looked up on each
    // call, so the result follows a command that changes the active one.
    CDocument& Document() const { return *m_frame->GetActiveDocument(); }

    // An existing file of that name is truncated and rewritten, which some tests use to put
    // contents back. The file is closed on return, so the bytes are on disk before the caller uses
    // the path. A failed open is recorded with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    QString MakeFile(const QString& name, const QByteArray& contents) const {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }

    // Answers the next file dialog with path.
    static void ChooseInNextFileDialog(const QString& path) {
        // The lambda runs after this function has returned, so it holds its own copy of path.
        WhenModalShows([path](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(path);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    // Made anew for each test; its destructor removes the folder and what is in it.
    QTemporaryDir m_dir;
};

TEST_F(DocumentTest, NewDocumentIsUntitled) {
    Start();
    EXPECT_EQ(Caption(), "Mavrix - Untitled");
    Action(ID_FILE_NEW)->trigger();
    EXPECT_EQ(Caption(), "Mavrix - Untitled");
    EXPECT_TRUE(Document().GetPathName().IsEmpty());
}

TEST_F(DocumentTest, OpenTakesAnyReadableFileAndChangesOnlyCaptionAndRecentFiles) {
    Start();
    // The binary contents begin with a zero byte, so their length is given; read as a C string
    // they would be empty.
    const QString files[] = {MakeFile("empty", ""), MakeFile("text.txt", "not a matrix\n"),
                             MakeFile("binary.bin", QByteArray("\0\1\2\3\xff", 5))};
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        ChooseInNextFileDialog(path);
        Action(ID_FILE_OPEN)->trigger();
        EXPECT_EQ(Caption(), "Mavrix - " + QFileInfo(path).fileName());
        EXPECT_EQ(Document().GetPathName(), path.toStdString());
        EXPECT_FALSE(Document().IsModified());
    }
    // Brings the texts of the recent file items up to date before they are read.
    m_frame->OnIdleUpdateCmdUI();
    // The latest file comes first: opened in the order empty, text.txt, binary.bin, the list has
    // files[2] in slot 1 and files[0] in slot 3.
    EXPECT_EQ(Action(ID_FILE_MRU_FILE1)->text().toStdString(), "&1 " + files[2].toStdString());
    EXPECT_EQ(Action(ID_FILE_MRU_FILE1 + 2)->text().toStdString(), "&3 " + files[0].toStdString());
}

TEST_F(DocumentTest, FileThatCannotBeOpenedIsReportedAndTheDocumentKeepsItsTitle) {
    // Starts with a file open, so there is a title that a failed open could wrongly replace.
    Start({CString(MakeFile("first.txt", "x").toStdString())});
    QString message;
    ReadNextMessage(message);
    EXPECT_EQ(theApp.OpenDocumentFile(m_dir.filePath("missing.txt").toUtf8().constData()), nullptr);
    EXPECT_TRUE(message.contains("missing.txt")) << message.toStdString();
    EXPECT_EQ(Caption(), "Mavrix - first.txt");
}

TEST_F(DocumentTest, SaveOfANewDocumentAsksForANameAndWritesAnEmptyFile) {
    Start();
    const QString path = m_dir.filePath("saved.mvx");
    ChooseInNextFileDialog(path);
    Action(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(QFileInfo(path).size(), 0);
    // QFileInfo gives size 0 for a missing file too, so the size alone would not show that
    // anything was written.
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(Caption(), "Mavrix - saved.mvx");

    // Save again goes straight to the file, which it empties.
    MakeFile("saved.mvx", "old contents");
    // The file has contents again, so a size of 0 afterwards can only come from this second save.
    Action(ID_FILE_SAVE)->trigger();
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST_F(DocumentTest, FailedSaveIsReportedAndLeavesFileAndTitleAsTheyWere) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write a read-only file";
    Start({CString(MakeFile("kept.txt", "old contents").toStdString())});
    // With read permission alone, opening the file for writing fails for its owner too.
    QFile::setPermissions(m_dir.filePath("kept.txt"), QFileDevice::ReadOwner);
    QString message;
    ReadNextMessage(message);
    EXPECT_FALSE(Document().DoSave(m_dir.filePath("kept.txt").toUtf8().constData()));
    EXPECT_TRUE(message.contains("kept.txt")) << message.toStdString();
    EXPECT_TRUE(message.endsWith("The file was left as it was.")) << message.toStdString();
    QFile file(m_dir.filePath("kept.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old contents");
    EXPECT_EQ(Caption(), "Mavrix - kept.txt");
}

// The file is emptied where it is, so a folder that takes no new files does not matter.
TEST_F(DocumentTest, SaveInAReadOnlyFolderEmptiesTheWritableFile) {
    Start({CString(MakeFile("kept.txt", "old contents").toStdString())});
    // Without write permission on the folder no entry can be made, renamed or removed in it, so a
    // save that wrote a new file and moved it into place would fail here.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(Document().DoFileSave());
    // Write permission has to come back, or the temporary folder could not be cleared. The check
    // above is an EXPECT, so this line is reached even when the save fails.
    QFile::setPermissions(m_dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(QFileInfo(m_dir.filePath("kept.txt")).size(), 0);
}

TEST_F(DocumentTest, SaveOverAFolderIsReportedAndTheDocumentKeepsItsTitle) {
    Start({CString(MakeFile("kept.txt", "old contents").toStdString())});
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    QString message;
    ReadNextMessage(message);
    EXPECT_FALSE(Document().DoSave(m_dir.filePath("folder").toUtf8().constData()));
    EXPECT_TRUE(message.contains("folder")) << message.toStdString();
    // The folder must not have been replaced by a file of the same name.
    EXPECT_TRUE(QFileInfo(m_dir.filePath("folder")).isDir());
    EXPECT_EQ(Caption(), "Mavrix - kept.txt");
    EXPECT_EQ(Document().GetPathName(), m_dir.filePath("kept.txt").toStdString());
}

TEST_F(DocumentTest, SaveAsIntoAFolderThatIsMissingIsReported) {
    Start();
    QString message;
    ReadNextMessage(message);
    EXPECT_FALSE(Document().DoSave(m_dir.filePath("no/such/folder/x").toUtf8().constData()));
    EXPECT_TRUE(message.startsWith("Cannot save the file")) << message.toStdString();
    // The counterpart of the failed save of kept.txt, whose message does end with that sentence
    // because a file was there.
    EXPECT_FALSE(message.contains("left as it was")) << "there was no file to leave";
    EXPECT_EQ(Caption(), "Mavrix - Untitled");
}

TEST_F(DocumentTest, RecentFilesKeepAtMostFourAndRenameTheMenu) {
    Start();
    // Five files for four places: "1", the oldest, drops out and the rest stand newest first, 5,
    // 4, 3, 2.
    for (const char* name : {"1", "2", "3", "4", "5"})
        theApp.OpenDocumentFile(MakeFile(name, "").toUtf8().constData());
    // Runs what the menu does just before it opens, without showing it.
    emit Popup("&File")->aboutToShow();
    const std::vector<QString> items = Items(*Popup("&File"));
    const std::vector<QString> expected = {"&1 " + m_dir.filePath("5"), "&2 " + m_dir.filePath("4"),
                                           "&3 " + m_dir.filePath("3"),
                                           "&4 " + m_dir.filePath("2")};
    // Nine entries come before the recent files, so 9 to 12 are the four slots and 13 is the
    // separator after them.
    EXPECT_EQ(std::vector<QString>(items.begin() + 9, items.begin() + 13), expected);
    EXPECT_EQ(items[13], "-");

    Action(ID_FILE_MRU_FILE1 + 3)->trigger(); // opens "2" again, which moves to the front
    EXPECT_EQ(Caption(), "Mavrix - 2");
}

// A name that is not UTF-8 goes into the settings and comes back byte for byte; the menu
// shows it with replacement characters, and choosing it opens that file, not its look-alike.
TEST_F(DocumentTest, RecentFileNamedInBytesThatAreNotUtf8ComesBackAsTheSameFile) {
    // The bytes 0xff and 0xfe occur in no UTF-8 text. The name is kept in a std::string because a
    // QString would turn them into replacement characters.
    const std::string name = m_dir.path().toStdString() + "/\xff\xfe.txt";
    const QString lookAlike = m_dir.filePath(QString::fromUtf8("\xff\xfe.txt")); // U+FFFD twice
    // The stream is a temporary, so the file is written and closed by the end of this statement.
    std::ofstream(name) << "x";
    MakeFile(QFileInfo(lookAlike).fileName(), "look-alike");
    Start({CString(name)});
    // Saves the recent files, so that the list loaded below has been through the settings file.
    theApp.ExitInstance();

    theApp.SetRegistryKey("Local AppWizard-Generated Applications"); // reads the file again
    theApp.LoadStdProfileSettings(4);
    ASSERT_GE(theApp.GetRecentFileList()->GetCount(), 1);
    EXPECT_EQ((*theApp.GetRecentFileList())[0].str(), name);
    // Drops the document Start opened; otherwise the path compared at the end could be left over
    // from it instead of coming from the menu item.
    Action(ID_FILE_NEW)->trigger();
    m_frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(Action(ID_FILE_MRU_FILE1)->text(), "&1 " + lookAlike);
    Action(ID_FILE_MRU_FILE1)->trigger();
    EXPECT_EQ(Document().GetPathName().str(), name);
}

// Entries written as plain text, as earlier versions did, read as before.
TEST_F(DocumentTest, PlainRecentFileEntriesReadAsBefore) {
    Start();
    const QString path = QSettings("Local AppWizard-Generated Applications", "Mavrix").fileName();
    {
        // QFile does not create missing folders, and the settings folder may not exist yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The block closes the file, so its contents are on disk before SetRegistryKey reads them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // QSettings writes a space in a section name as %20, so this is the section "Recent File
        // List". The bytes c3 a9 are one accented letter in UTF-8.
        file.write("[Recent%20File%20List]\nFile1=/tmp/caf\xc3\xa9 & co.txt\nFile2=/tmp/b\n");
    }
    theApp.SetRegistryKey("Local AppWizard-Generated Applications"); // reads the file again
    theApp.LoadStdProfileSettings(4);
    ASSERT_EQ(theApp.GetRecentFileList()->GetCount(), 2);
    EXPECT_EQ((*theApp.GetRecentFileList())[0], "/tmp/caf\xc3\xa9 & co.txt");
    EXPECT_EQ((*theApp.GetRecentFileList())[1], "/tmp/b");
}

// What assistive tools call ITEM of MENU.
QString HeardName(QMenu& menu, const QAction& item) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&menu);
    for (int i = 0; i < node->childCount(); ++i) {
        if (node->child(i)->object() == &item)
            return node->child(i)->text(QAccessible::Name);
    }
    return "(not in the menu)";
}

// A very long path gives up its middle in the menu; the item's tooltip has it whole, as has what
// assistive tools call the item, and its status bar prompt is the recent files' own.
TEST_F(DocumentTest, LongRecentFileIsShortenedInTheMenuAndWholeInItsTooltip) {
    Start();
    const QString path = "/srv/" + QString("deep/").repeated(600) + "end.txt";
    theApp.AddToRecentFileList(path.toUtf8().constData());
    m_frame->OnIdleUpdateCmdUI();
    const QAction& item = *Action(ID_FILE_MRU_FILE1);
    const QFontMetrics metrics(Popup("&File")->font());
    EXPECT_LE(metrics.horizontalAdvance(item.text()), 60 * metrics.averageCharWidth());
    EXPECT_TRUE(item.text().startsWith("&1 /srv/deep/")) << item.text().toStdString();
    EXPECT_TRUE(item.text().endsWith("/end.txt")) << item.text().toStdString();
    EXPECT_EQ(item.toolTip(), path);
    EXPECT_EQ(item.statusTip(), "Open this document");
    EXPECT_EQ(HeardName(*Popup("&File"), item), "1 " + path);
}

// A "&" in a recent file's path is part of its name, not a mnemonic.
TEST_F(DocumentTest, RecentFileIsHeardWithTheAmpersandsOfItsPath) {
    Start();
    theApp.AddToRecentFileList("/srv/Smith & Sons/a&&b.txt");
    m_frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(HeardName(*Popup("&File"), *Action(ID_FILE_MRU_FILE1)),
              "1 /srv/Smith & Sons/a&&b.txt");
}

// The slots the list does not fill are out of the menu, not hidden in it, so assistive tools
// list no hidden items; filled ones take their places between the placeholder and "Exit".
TEST_F(DocumentTest, UnfilledRecentFileSlotsAreNotInTheMenu) {
    Start();
    QMenu& file = *Popup("&File");
    // Reads the menu's actions afresh on each call, so it can be used before and after the files
    // are opened.
    const auto hidden = [&file] {
        return std::ranges::count_if(file.actions(), [](QAction* a) { return !a->isVisible(); });
    };
    emit file.aboutToShow();
    EXPECT_EQ(hidden(), 0);
    // 12 entries with no recent file and 14 with three: the first file adds no entry, and each
    // further one adds one. The 14 are nine before the files, three files, the separator and one
    // after it.
    EXPECT_EQ(file.actions().size(), 12);

    for (const char* name : {"a", "b", "c"})
        theApp.OpenDocumentFile(MakeFile(name, "").toUtf8().constData());
    emit file.aboutToShow();
    EXPECT_EQ(hidden(), 0);
    const QList<QAction*> items = file.actions();
    ASSERT_EQ(items.size(), 14);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(items[9 + n], Action(ID_FILE_MRU_FILE1 + static_cast<UINT>(n)));
    EXPECT_TRUE(items[12]->isSeparator());

    // Looks at the menu as assistive tools get it: one child for each of the 14 actions,
    // separators included, and none of them hidden.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&file);
    ASSERT_EQ(menu->childCount(), 14);
    for (int i = 0; i < menu->childCount(); ++i) {
        const auto* item = qobject_cast<QAction*>(menu->child(i)->object());
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->isVisible()) << "item " << i;
    }
}

} // namespace
