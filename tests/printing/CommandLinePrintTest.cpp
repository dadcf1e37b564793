// /p and /pt run as the program is run: no display, no window, a PDF file or a one-line
// message on standard error with a failing status.

#include "MavrixRun.h"
#include "PdfText.h"
#include "Tmpfs.h"

#include "DemonstrationTexts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

namespace {

// The view's texts split into words, as pdftotext finds them, with the item each begins.
struct ExpectedWord {
    QString text;
    const TextItem* item; // null for a word that does not begin its text
};

std::vector<ExpectedWord> ExpectedWords(const std::vector<TextItem>& items) {
    std::vector<ExpectedWord> words;
    for (const TextItem& item : items) {
        const QStringList parts = QString::fromStdString(item.text).split(' ');
        for (qsizetype i = 0; i < parts.size(); ++i)
            words.push_back({parts[i], i == 0 ? &item : nullptr});
    }
    return words;
}

class CommandLinePrintTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QFile document(Path("notes.txt"));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(CommandLinePrintTest, PdfPageHoldsTheViewsTextsInOrderWhereTheWindowShowsThem) {
    const ProgramRun run = RunMavrix({"/pt", "notes.txt", "PDF", "x", "page.pdf"}, m_dir.path());
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const PdfText pdf = ReadPdfText(Path("page.pdf"));
    ASSERT_TRUE(pdf.read);
    EXPECT_EQ(pdf.pages, 1);

    const std::vector<TextItem> items = BuildDemonstrationTexts();
    const std::vector<ExpectedWord> expected = ExpectedWords(items);
    ASSERT_EQ(pdf.words.size(), expected.size());
    // One logical unit per device pixel at the screen's resolution, in points on paper.
    const double pointsPerUnit = 72.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    const PdfWord& origin = pdf.words.front(); // "Input" of "Input A"
    const TextItem& first = items.front();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        EXPECT_EQ(pdf.words[i].text, expected[i].text);
        if (const TextItem* item = expected[i].item) {
            EXPECT_NEAR(pdf.words[i].x - origin.x, (item->x - first.x) * pointsPerUnit, 0.1);
            EXPECT_NEAR(pdf.words[i].y - origin.y, (item->y - first.y) * pointsPerUnit, 0.1);
        }
    }
}

TEST_F(CommandLinePrintTest, PrintingAgainGivesTheSameText) {
    ASSERT_EQ(RunMavrix({"/pt", "notes.txt", "PDF", "x", "one.pdf"}, m_dir.path()).exitCode, 0);
    ASSERT_EQ(RunMavrix({"/pt", "notes.txt", "PDF", "x", "two.pdf"}, m_dir.path()).exitCode, 0);
    const PdfText one = ReadPdfText(Path("one.pdf"));
    const PdfText two = ReadPdfText(Path("two.pdf"));
    ASSERT_TRUE(one.read && two.read);
    ASSERT_EQ(one.words.size(), two.words.size());
    for (size_t i = 0; i < one.words.size(); ++i) {
        EXPECT_EQ(one.words[i].text, two.words[i].text);
        EXPECT_EQ(one.words[i].x, two.words[i].x);
        EXPECT_EQ(one.words[i].y, two.words[i].y);
    }
}

// Arguments count by position: an empty driver keeps its place, so the port is still the
// fourth argument.
TEST_F(CommandLinePrintTest, EmptyDriverKeepsItsPlace) {
    const ProgramRun run = RunMavrix({"/pt", "notes.txt", "PDF", "", "out.pdf"}, m_dir.path());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(ReadPdfText(Path("out.pdf")).pages, 1);
    EXPECT_FALSE(QFile::exists(Path("notes.txt.pdf")));
}

// A named pipe opens at once and nothing is read from it, so printing does not wait for a
// writer.
TEST_F(CommandLinePrintTest, PipeIsPrintedWithoutWaitingForAWriter) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0644), 0);
    const ProgramRun run = RunMavrix({"/pt", "pipe", "PDF", "", "pipe.pdf"}, m_dir.path());
    ASSERT_TRUE(run.ended) << "the program waited on the pipe";
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(ReadPdfText(Path("pipe.pdf")).pages, 1);
}

struct PdfDestination {
    const char* printer;
    const char* port;
    const char* written; // in the document's folder
};

void PrintTo(const PdfDestination& row, std::ostream* out) {
    *out << row.printer << " on " << row.port;
}

class PdfDestinationTest : public CommandLinePrintTest,
                           public testing::WithParamInterface<PdfDestination> {};

TEST_P(PdfDestinationTest, PrinterPdfOrAPdfPortWritesTheFile) {
    const PdfDestination& row = GetParam();
    const ProgramRun run =
        RunMavrix({"-pt", Path("notes.txt"), row.printer, "driver", row.port}, m_dir.path());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(ReadPdfText(Path(row.written)).pages, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, PdfDestinationTest,
                         testing::Values(PdfDestination{"PDF", "lpt1", "notes.txt.pdf"},
                                         PdfDestination{"Office", "out.pdf", "out.pdf"},
                                         PdfDestination{"PDF", "OUT.PDF", "OUT.PDF"}),
                         [](const auto& row) { return "Row" + std::to_string(row.index); });

struct FailedPrint {
    QStringList arguments;
    const char* message;       // the one line on standard error, after "mavrix: "
    QStringList environment{}; // further variables, as NAME=VALUE
};

void PrintTo(const FailedPrint& row, std::ostream* out) {
    *out << row.arguments.join(' ').toStdString();
}

class FailedPrintTest : public CommandLinePrintTest,
                        public testing::WithParamInterface<FailedPrint> {};

TEST_P(FailedPrintTest, SaysWhyInOneLineAndFails) {
    const FailedPrint& row = GetParam();
    const ProgramRun run = RunMavrix(row.arguments, m_dir.path(), row.environment);
    ASSERT_TRUE(run.ended) << "the program did not end by itself";
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.Messages(), QStringList{QString("mavrix: ") + row.message})
        << run.standardError.toStdString();
    EXPECT_FALSE(run.standardError.contains("QPainter")) << "Qt's own line came first";
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"notes.txt"});
}

// Where no print server listens, printing on the default printer tells the system's reason.
const QStringList kNoServer{"CUPS_SERVER=/nonexistent/cups.sock"};

INSTANTIATE_TEST_SUITE_P(
    Rows, FailedPrintTest,
    testing::Values(FailedPrint{{"/p", "notes.txt"},
                                "The print server \"/nonexistent/cups.sock\" cannot be reached, "
                                "so nothing was printed: No such file or directory.",
                                kNoServer},
                    FailedPrint{{"/p", "missing.txt"},
                                "Cannot open the file \"missing.txt\": No such file or directory."},
                    FailedPrint{{"/pt", "notes.txt", "Basement", "driver", "lpt1"},
                                "There is no printer named \"Basement\", so nothing was printed.",
                                kNoServer},
                    FailedPrint{{"/pt", "notes.txt", "PDF", "driver", "/nonexistent/out.pdf"},
                                "Printing on \"/nonexistent/out.pdf\" failed: No such file or "
                                "directory."}),
    [](const testing::TestParamInfo<FailedPrint>& row) {
        return "Row" + std::to_string(row.index);
    });

// A PDF file that cannot be written whole is a failure, and no part of it is left: a new file
// is not there, a file that was there keeps what it held. The room runs out on a full disk or at
// the file size limit (ulimit -f), which would otherwise end the program with SIGXFSZ.
enum class Room { FullDisk, FileSizeLimit };

struct TooLittleRoom {
    const char* name; // in the folder with too little room
    bool existed;
    Room room;
};

void PrintTo(const TooLittleRoom& row, std::ostream* out) {
    *out << row.name << (row.room == Room::FullDisk ? " on a full disk" : " past the size limit");
}

class TooLittleRoomTest : public CommandLinePrintTest,
                          public testing::WithParamInterface<TooLittleRoom> {};

TEST_P(TooLittleRoomTest, APdfCutShortFailsAndLeavesNoPartOfIt) {
    const TooLittleRoom& row = GetParam();
    std::optional<Tmpfs> full;
    if (row.room == Room::FullDisk) {
        full.emplace(Path("full"));
        if (!full->Mounted())
            GTEST_SKIP() << full->Reason().toStdString();
    } else {
        ASSERT_TRUE(QDir().mkpath(Path("full")));
    }
    const QByteArray before = "an older file, which must stay as it is";
    QFile old(Path("full/keep.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
    old.close();

    const QString target = QString("full/") + row.name;
    const QStringList arguments{"/pt", "notes.txt", "NoSuchQueue", "x", target};
    // A limit that the settings file stays under and a PDF page does not.
    const ProgramRun run =
        row.room == Room::FullDisk
            ? RunMavrix(arguments, m_dir.path())
            : RunProgram("prlimit", QStringList{"--fsize=4096", MAVRIX_PROGRAM} + arguments,
                         m_dir.path(), {});
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 1) << run.standardError.toStdString();
    const char* reason =
        row.room == Room::FullDisk ? "No space left on device." : "File too large.";
    EXPECT_EQ(run.Messages(),
              QStringList{"mavrix: Printing on \"" + target + "\" failed: " + reason})
        << run.standardError.toStdString();
    EXPECT_EQ(QDir(Path("full")).entryList(QDir::Files | QDir::Hidden), QStringList{"keep.pdf"});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
}

INSTANTIATE_TEST_SUITE_P(Rows, TooLittleRoomTest,
                         testing::Values(TooLittleRoom{"new.pdf", false, Room::FullDisk},
                                         TooLittleRoom{"keep.pdf", true, Room::FullDisk},
                                         TooLittleRoom{"new.pdf", false, Room::FileSizeLimit},
                                         TooLittleRoom{"keep.pdf", true, Room::FileSizeLimit}),
                         [](const auto& row) {
                             return std::string(row.param.existed ? "Existing" : "New") +
                                    (row.param.room == Room::FullDisk ? "OnAFullDisk"
                                                                      : "PastTheSizeLimit");
                         });

// A file we may not replace, in a folder we may not write to, is written in place: with the disk
// full, it keeps what it held. Run as a user who owns the file and not the folder.
TEST_F(CommandLinePrintTest, AFileWrittenInPlaceKeepsItsContentWhenTheDiskIsFull) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to mount a full disk and run the program as nobody";
    const Tmpfs full(Path("full"));
    if (!full.Mounted())
        GTEST_SKIP() << full.Reason().toStdString();
    const QByteArray before(4000, 'k');
    QFile old(Path("full/keep.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
    old.close();
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(old.fileName()).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(Path("notes.txt")).constData(), 0644), 0);

    QProcess program;
    program.setWorkingDirectory(m_dir.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", m_dir.path());
    environment.insert("XDG_CONFIG_HOME", Path("config"));
    program.setProcessEnvironment(environment);
    program.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", MAVRIX_PROGRAM,
                              "/pt", "notes.txt", "PDF", "x", "full/keep.pdf"});
    ASSERT_TRUE(program.waitForFinished(60000));
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitCode(), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains("mavrix: Printing on \"full/keep.pdf\" failed: No space left on "
                                "device."))
        << errors.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
}

// A pipe is written as it is, once a program reads it; with none, that is said at once.
TEST_F(CommandLinePrintTest, APdfPipeIsWrittenWhenReadAndRefusedAtOnceWhenNot) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("out.pdf")).constData(), 0644), 0);
    const ProgramRun unread = RunMavrix({"/pt", "notes.txt", "PDF", "x", "out.pdf"}, m_dir.path());
    ASSERT_TRUE(unread.ended) << "the program waited for a reader";
    EXPECT_EQ(unread.exitCode, 1);
    EXPECT_EQ(unread.Messages(), QStringList{"mavrix: Printing on \"out.pdf\" failed: No program "
                                             "is reading from this pipe."})
        << unread.standardError.toStdString();

    QProcess reader;
    reader.setStandardOutputFile(Path("copy.pdf"));
    reader.start("cat", {Path("out.pdf")});
    ASSERT_TRUE(reader.waitForStarted());
    // The reader opens the pipe when it runs; until then the program finds none.
    ProgramRun read;
    for (int attempt = 0; attempt < 100; ++attempt) {
        read = RunMavrix({"/pt", "notes.txt", "PDF", "x", "out.pdf"}, m_dir.path());
        if (read.exitCode == 0)
            break;
        QTest::qWait(50);
    }
    EXPECT_EQ(read.exitCode, 0) << read.standardError.toStdString();
    ASSERT_TRUE(reader.waitForFinished(30000));
    EXPECT_EQ(ReadPdfText(Path("copy.pdf")).pages, 1);
}

// Names up to the file system's longest; the new file's draft beside it is named within that
// too, and goes.
class LongPdfNameTest : public CommandLinePrintTest, public testing::WithParamInterface<int> {};

TEST_P(LongPdfNameTest, IsWrittenAndLeavesNoDraft) {
    const QString name = QString(GetParam() - 4, 'n') + ".pdf";
    const ProgramRun run = RunMavrix({"/pt", "notes.txt", "PDF", "x", name}, m_dir.path());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(ReadPdfText(Path(name)).pages, 1);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{name, "notes.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Bytes, LongPdfNameTest, testing::Values(248, 249, 255),
                         [](const auto& row) { return std::to_string(row.param); });

// A failure line names the file by its bytes: one that is not UTF-8 is escaped as such.
TEST_F(CommandLinePrintTest, AFailureLineShowsTheNamesBytes) {
    const ProgramRun run = RunMavrixWithShellWords(
        "/pt notes.txt PDF x \"/nonexistent/$(printf '\\377').pdf\"", m_dir.path());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.standardError.trimmed(),
              "mavrix: Printing on \"/nonexistent/\\xff.pdf\" failed: No such file or directory.");
}

// Files in a folder, by their bytes: Qt lists no name that is not UTF-8.
int EntriesIn(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    int count = 0;
    while (const dirent* entry = listing ? ::readdir(listing) : nullptr)
        count +=
            entry->d_name[0] == '.' && (entry->d_name[1] == 0 || std::string(entry->d_name) == "..")
                ? 0
                : 1;
    if (listing)
        ::closedir(listing);
    return count;
}

// A name that is not UTF-8 names its own file, not the one with a replacement character.
TEST_F(CommandLinePrintTest, APdfPathIsTakenByteForByte) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("dir"));
    const ProgramRun run = RunMavrixWithShellWords(
        "/pt notes.txt NoSuchQueue none \"dir/$(printf '\\376').pdf\"", m_dir.path());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const std::string folder = QFile::encodeName(Path("dir")).toStdString();
    struct stat file {};
    EXPECT_EQ(::stat((folder + "/\xfe.pdf").c_str(), &file), 0);
    EXPECT_NE(::stat((folder + "/\xef\xbf\xbd.pdf").c_str(), &file), 0);
    EXPECT_EQ(EntriesIn(folder), 1);          // no draft left beside it
    ::unlink((folder + "/\xfe.pdf").c_str()); // Qt cannot name it to remove it
}

} // namespace
