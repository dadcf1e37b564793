// Whether a job was printed is the print server's own answer, run against private_cupsd.sh's
// servers: the main one, one that keeps no job history and one that is stopped. A job is
// reported as printed exactly when the server took it, whatever its title or the server's
// history; a full spool folder, a refusing queue or a silent server fail the run with one line,
// in bounded time. Queues print on their own paper, the whole page on paper smaller than the
// window's drawing, and the Print dialog's choices reach the job.

#include "ExampleWords.h"
#include "IppRelay.h"
#include "MavrixRun.h"
#include "MavrixTestSupport.h"
#include "PdfText.h"
#include "ServerJobs.h"
#include "Tmpfs.h"

#include "docview/CView.h"
#include "docview/PreviewWidget.h"
#include "print/AppPrinter.h"

#include <QElapsedTimer>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtPrintSupport/private/qcups_p.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace {

// Counts the paints of the widget it watches.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(int& paints) : m_paints(paints) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }

private:
    int& m_paints;
};

// Shorter than a user's wait, long enough for a server that answers.
constexpr int kWaitSeconds = 3;
// A run that takes this long hangs.
constexpr int kHangSeconds = 20;

class JobOutcomeTest : public MavrixTest {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    void MakeDocument(const QString& name) const {
        ASSERT_TRUE(QFile(Path(name)).open(QIODevice::WriteOnly));
    }
    // A run in the test's folder that prints through SERVER, waiting on it as long as a test may.
    ProgramRun PrintThrough(const QString& server, const QStringList& arguments,
                            const QStringList& environment = {}) const {
        return RunMavrix(arguments, m_dir.path(),
                         QStringList{"CUPS_SERVER=" + server,
                                     "PRINT_SERVER_WAIT=" + QString::number(kWaitSeconds)} +
                             environment);
    }

    QTemporaryDir m_dir;
};

struct Submission {
    const char* name;
    const char* server; // the variable naming the server: CUPS_SERVER or one of the others
    QString document;
    QStringList printTo; // after the document for /pt; empty for /p
    int exitCode;
    QString message;           // the one line after "mavrix: ", %1 standing for the server; or none
    QString jobTitle;          // of the one job the main server got, on any queue; empty when none
    QStringList environment{}; // further variables, as NAME=VALUE
};

void PrintTo(const Submission& row, std::ostream* out) {
    *out << row.name;
}

class SubmissionTest : public JobOutcomeTest, public testing::WithParamInterface<Submission> {};

TEST_P(SubmissionTest, OutcomeIsTheServersAnswer) {
    const Submission& row = GetParam();
    MakeDocument(row.document);
    // Any queue: a job on another queue than the one meant is a fault too.
    const int before = NewestJob({});
    const QString server = qEnvironmentVariable(row.server);
    ASSERT_FALSE(server.isEmpty()) << row.server << " is not set";
    const QStringList arguments = row.printTo.isEmpty()
                                      ? QStringList{"/p", row.document}
                                      : QStringList{"/pt", row.document} + row.printTo;
    const ProgramRun run = PrintThrough(server, arguments, row.environment);

    ASSERT_TRUE(run.ended);
    EXPECT_LT(run.seconds, kHangSeconds);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.standardError.toStdString();
    // Only the silent server's message names the server.
    const QString message = row.message.contains("%1") ? row.message.arg(server) : row.message;
    const QStringList expected =
        message.isEmpty() ? QStringList{} : QStringList{"mavrix: " + message};
    EXPECT_EQ(run.Messages(), expected) << run.standardError.toStdString();
    std::vector<QString> titles;
    for (const ServerJob& job : JobsOn({})) {
        if (job.id > before)
            titles.push_back(job.title);
    }
    EXPECT_EQ(titles,
              row.jobTitle.isEmpty() ? std::vector<QString>{} : std::vector<QString>{row.jobTitle});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SubmissionTest,
    testing::Values(
        Submission{"PlainTitle", "CUPS_SERVER", "quarterly.txt", {}, 0, {}, "quarterly.txt"},
        Submission{"ControlCharactersInTheTitle",
                   "CUPS_SERVER",
                   "q\nx\x1b\x07y.txt",
                   {},
                   0,
                   {},
                   "q x  y.txt"},
        Submission{"ServerKeepingNoHistory",
                   "FORGETFUL_CUPS_SERVER",
                   "quarterly.txt",
                   {"Office", "driver", "lp0"},
                   0,
                   {},
                   {}},
        // The default is lp's: LPDEST, else PRINTER, else the server's; never some other queue.
        Submission{"PrinterNamesNoQueue",
                   "CUPS_SERVER",
                   "quarterly.txt",
                   {},
                   1,
                   "There is no printer named \"Nowhere\", so nothing was printed.",
                   {},
                   {"PRINTER=Nowhere"}},
        Submission{"NoQueueOfThatName",
                   "CUPS_SERVER",
                   "quarterly.txt",
                   {"Basement", "driver", "lp0"},
                   1,
                   "There is no printer named \"Basement\", so nothing was printed.",
                   {}},
        Submission{"LpdestNamesNoQueue",
                   "CUPS_SERVER",
                   "quarterly.txt",
                   {},
                   1,
                   "There is no printer named \"Nowhere\", so nothing was printed.",
                   {},
                   {"LPDEST=Nowhere", "PRINTER=Office"}},
        Submission{"LpdestBeforePrinter",
                   "CUPS_SERVER",
                   "quarterly.txt",
                   {},
                   0,
                   {},
                   "quarterly.txt",
                   {"LPDEST=Letter", "PRINTER=Nowhere"}},
        Submission{"NoDefaultQueue",
                   "FORGETFUL_CUPS_SERVER",
                   "quarterly.txt",
                   {},
                   1,
                   "There is no default printer, so nothing was printed.",
                   {}},
        Submission{"RefusingQueue",
                   "CUPS_SERVER",
                   "quarterly.txt",
                   {"Closed", "driver", "lp0"},
                   1,
                   "Printing on \"Closed\" failed: Destination \"Closed\" is not accepting "
                   "jobs: Out of paper.",
                   {}},
        Submission{"StoppedServer",
                   "STOPPED_CUPS_SERVER",
                   "quarterly.txt",
                   {},
                   1,
                   "The print server \"%1\" did not answer within 3 seconds.",
                   {}}),
    [](const auto& row) { return std::string(row.param.name); });

// The document is spooled in the temporary folder (TMPDIR, else /tmp where TMPDIR names no
// folder); a spool file cut short is never sent, and a folder that takes no file is named.
struct SpoolFolder {
    const char* name;
    const char* mountOptions; // of a tmpfs on TMPDIR; null: TMPDIR names no folder
    QString failure;          // after "failed: ", %1 standing for TMPDIR; empty: printed
};

void PrintTo(const SpoolFolder& row, std::ostream* out) {
    *out << row.name;
}

class SpoolFolderTest : public JobOutcomeTest, public testing::WithParamInterface<SpoolFolder> {};

TEST_P(SpoolFolderTest, FailsTheJobBeforeItIsSentOrPrints) {
    const SpoolFolder& row = GetParam();
    std::optional<Tmpfs> folder;
    if (row.mountOptions) {
        folder.emplace(Path("spool"), row.mountOptions);
        if (!folder->Mounted())
            GTEST_SKIP() << folder->Reason().toStdString();
    }
    MakeDocument("quarterly.txt");
    const int before = NewestJob("Office");
    const ProgramRun run =
        RunMavrix({"/p", "quarterly.txt"}, m_dir.path(), {"TMPDIR=" + Path("spool")});
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, row.failure.isEmpty() ? 0 : 1);
    const QStringList expected = row.failure.isEmpty()
                                     ? QStringList{}
                                     : QStringList{"mavrix: Printing on \"Office\" failed: " +
                                                   row.failure.arg(Path("spool"))};
    EXPECT_EQ(run.Messages(), expected) << run.standardError.toStdString();
    EXPECT_EQ(NewestJob("Office") > before, row.failure.isEmpty());
    EXPECT_TRUE(QDir(Path("spool")).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rows, SpoolFolderTest,
                         testing::Values(SpoolFolder{"Full", "size=4k", "No space left on device."},
                                         SpoolFolder{"NoRoomForAFile", Tmpfs::kNoNewFile,
                                                     "%1: No space left on device."},
                                         SpoolFolder{"Missing", nullptr, {}}),
                         [](const auto& row) { return std::string(row.param.name); });

// A name that is not UTF-8 shows its bytes as replacement characters, three bytes each; the
// job's name is cut where IPP's names end, at 255 bytes, between two characters.
TEST_F(JobOutcomeTest, AJobNameIsCutAtTheLengthIppTakes) {
    const std::string name = std::string(100, '\xfe') + ".txt";
    const int file = ::open((QFile::encodeName(m_dir.path()).toStdString() + "/" + name).c_str(),
                            O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(file, 0);
    ::close(file);
    const int before = NewestJob("Office");
    const ProgramRun run =
        RunMavrixWithShellWords("/p \"$(printf '\\376%.0s' $(seq 100)).txt\"", m_dir.path());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const int job = NewestJob("Office");
    ASSERT_GT(job, before);
    const std::vector<ServerJob> jobs = JobsOn("Office");
    const auto made = std::find_if(jobs.begin(), jobs.end(),
                                   [job](const ServerJob& each) { return each.id == job; });
    ASSERT_NE(made, jobs.end());
    EXPECT_EQ(made->title, QString(85, QChar::ReplacementCharacter));
    ::unlink((QFile::encodeName(m_dir.path()).toStdString() + "/" + name).c_str());
}

struct QueueRun {
    const char* name;
    const char* queue;
    QStringList arguments;
    QStringList settings;
    QString pageSize; // of the job's document, as pdfinfo says it
};

void PrintTo(const QueueRun& row, std::ostream* out) {
    *out << row.name;
}

class QueuePaperTest : public JobOutcomeTest, public testing::WithParamInterface<QueueRun> {};

TEST_P(QueuePaperTest, TheQueuesOwnPaperIsPrintedOn) {
    const QueueRun& row = GetParam();
    MakeDocument("quarterly.txt");
    const int before = NewestJob(row.queue);
    const ProgramRun run = RunMavrix(row.arguments, m_dir.path(), row.settings);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const int job = NewestJob(row.queue);
    ASSERT_GT(job, before);
    EXPECT_EQ(SpooledDocumentInfo(job, "Page size"), row.pageSize);
    EXPECT_EQ(SpooledDocumentInfo(job, "Page rot"), "0"); // turned by its size, not again
    ExpectTheWholeExampleOnThePage(ReadPdfText(SpooledDocument(job)));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QueuePaperTest,
    testing::Values(
        QueueRun{"NamedQueue",
                 "Letter",
                 {"/pt", "quarterly.txt", "Letter", "driver", "lp0"},
                 {},
                 "612 x 792 pts (letter)"},
        QueueRun{"DefaultQueue",
                 "Letter",
                 {"/p", "quarterly.txt"},
                 {"PRINTER=Letter"},
                 "612 x 792 pts (letter)"},
        // A queue with no PPD, whose paper only the server's attributes tell.
        QueueRun{"RawQueue",
                 "Raw",
                 {"/pt", "quarterly.txt", "Raw", "driver", "lp0"},
                 {},
                 "612 x 792 pts (letter)"},
        // Paper on which the drawing must be made smaller.
        QueueRun{"A5Queue",
                 "A5",
                 {"/pt", "quarterly.txt", "A5", "driver", "lp0"},
                 {},
                 "420 x 595 pts (A5)"},
        QueueRun{
            "A6Queue", "A6", {"/pt", "quarterly.txt", "A6", "driver", "lp0"}, {}, "297 x 420 pts"},
        QueueRun{"LandscapeQueue",
                 "Landscape",
                 {"/pt", "quarterly.txt", "Landscape", "driver", "lp0"},
                 {},
                 "842 x 595 pts (A4)"},
        // Names that lpadmin takes and an address must percent-encode.
        QueueRun{"QueueNamedInUtf8",
                 "bür",
                 {"/pt", "quarterly.txt", "bür", "driver", "lp0"},
                 {},
                 "595 x 842 pts (A4)"},
        QueueRun{"QueueNamedWithPercent",
                 "a%41b",
                 {"/p", "quarterly.txt"},
                 {"PRINTER=a%41b"},
                 "595 x 842 pts (A4)"}),
    [](const auto& row) { return std::string(row.param.name); });

// The preview's page has the shape of the queue's paper, before any Print dialog was used.
TEST_F(JobOutcomeTest, PrintPreviewShowsTheQueuesPaper) {
    Start();
    ASSERT_EQ(theApp.GetPrinter().Select("Letter", "lp0", {}), AppPrinter::Choice::Queue);
    Action(ID_FILE_PRINT_PREVIEW)->trigger();
    auto* preview = dynamic_cast<PreviewWidget*>(Window().findChild<QWidget*>("printPreview"));
    ASSERT_NE(preview, nullptr);
    auto* pages = preview->Pages().findChild<QGraphicsView*>();
    ASSERT_NE(pages, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pages->scene()->items().isEmpty(); }));
    QRectF page;
    for (const QGraphicsItem* item : pages->scene()->items()) {
        if (item->boundingRect().width() > page.width())
            page = item->boundingRect();
    }
    // The page as drawn has a frame and a shadow, so its shape is told apart, not measured.
    const double shape = page.width() / page.height();
    EXPECT_LT(std::abs(shape - 8.5 / 11), std::abs(shape - 210.0 / 297)) << shape;
    preview->Close();
}

// The server's own options that the Print dialog collected (its Options tab) go with the job.
TEST_F(JobOutcomeTest, TheDialogsServerOptionsReachTheJob) {
    Start();
    ASSERT_EQ(theApp.GetPrinter().Select("Office", "lp0", {}), AppPrinter::Choice::Queue);
    QPrintEngine* engine = theApp.GetPrinter().Printer().printEngine();
    ASSERT_NE(engine, nullptr);
    engine->setProperty(PPK_CupsOptions, QStringList{"job-priority", "77"});
    const int before = NewestJob("Office");
    Action(ID_FILE_PRINT_DIRECT)->trigger();
    const int job = NewestJob("Office");
    ASSERT_GT(job, before);
    EXPECT_EQ(JobInteger(job, "job-priority"), 77);
}

struct DialogChoice {
    const char* name;
    int copies;
    int from, to;     // the page range; 0, 0: all pages
    int jobCopies;    // of the job the queue gets; 0 when it gets none
    QString jobPages; // as pdfinfo counts them in the job's document
    QString message;  // the box shown instead, or none
};

void PrintTo(const DialogChoice& row, std::ostream* out) {
    *out << row.name;
}

class DialogChoiceTest : public JobOutcomeTest, public testing::WithParamInterface<DialogChoice> {};

// What is chosen in the Print dialog is what the job is: its copies, and only the pages of the
// range, drawn into its document. A range outside the document's one page makes no job.
TEST_P(DialogChoiceTest, ReachesTheJob) {
    const DialogChoice& row = GetParam();
    Start();
    ASSERT_EQ(theApp.GetPrinter().Select("Office", "lp0", {}), AppPrinter::Choice::Queue);
    const int before = NewestJob("Office");
    bool chosen = false;
    QString message;
    WhenModalShows([&](QWidget& modal) {
        auto* copies = modal.findChild<QSpinBox*>("copies");
        auto* range = modal.findChild<QRadioButton*>("printRange");
        auto* from = modal.findChild<QSpinBox*>("from");
        auto* to = modal.findChild<QSpinBox*>("to");
        chosen = copies && range && from && to;
        // The dialog offers what the last Print chose.
        if (chosen)
            copies->setValue(row.copies);
        if (chosen && row.from) {
            range->setChecked(true);
            from->setValue(row.from);
            to->setValue(row.to);
        }
        static_cast<QDialog&>(modal).accept();
        if (!row.message.isEmpty())
            ReadNextMessage(message);
    });
    Action(ID_FILE_PRINT)->trigger();
    ASSERT_TRUE(chosen) << "the Print dialog has no copies or page range boxes";
    EXPECT_EQ(message, row.message);
    const int job = NewestJob("Office");
    if (row.jobCopies == 0) {
        EXPECT_EQ(job, before);
        return;
    }
    ASSERT_GT(job, before);
    // A job of one copy need not say so.
    EXPECT_EQ(std::max(JobInteger(job, "copies"), 1), row.jobCopies);
    EXPECT_EQ(SpooledDocumentInfo(job, "Pages"), row.jobPages);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DialogChoiceTest,
    testing::Values(DialogChoice{"TwoCopies", 2, 0, 0, 2, "1", {}},
                    DialogChoice{"TheFirstPage", 1, 1, 1, 1, "1", {}},
                    DialogChoice{"PagesNotInTheDocument",
                                 1,
                                 2,
                                 3,
                                 0,
                                 {},
                                 "The pages chosen are not in the document, so nothing was "
                                 "printed."}),
    [](const auto& row) { return std::string(row.param.name); });

// In the window a silent server ends the wait with a box, and the busy cursor goes with it.
TEST_F(JobOutcomeTest, ASilentServerIsReportedInTheWindow) {
    Start();
    const QByteArray stopped = qgetenv("STOPPED_CUPS_SERVER");
    ASSERT_FALSE(stopped.isEmpty());
    qputenv("PRINT_SERVER_WAIT", QByteArray::number(kWaitSeconds));
    // The server is asked on a thread of its own, whose libcups reads the variable; this
    // thread's libcups keeps the server it was told, and names it in the message.
    const QByteArray server = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", stopped);
    cupsSetServer(stopped.constData());
    QString message;
    bool busyWhileShown = true;
    bool waitingShown = false;
    const std::function<void(QWidget&)> read = [&](QWidget& modal) {
        if (qobject_cast<QProgressDialog*>(&modal)) { // the wait, not yet its end
            waitingShown = true;
            WhenModalShows(read);
            return;
        }
        busyWhileShown = QGuiApplication::overrideCursor() != nullptr;
        message = static_cast<QMessageBox&>(modal).text();
        static_cast<QDialog&>(modal).accept();
    };
    WhenModalShows(read);
    Action(ID_FILE_PRINT)->trigger();
    qputenv("CUPS_SERVER", server);
    cupsSetServer(nullptr);
    qunsetenv("PRINT_SERVER_WAIT");
    EXPECT_EQ(message, QString("The print server \"%1\" did not answer within %2 seconds.")
                           .arg(QString::fromUtf8(stopped))
                           .arg(kWaitSeconds));
    EXPECT_FALSE(busyWhileShown);
    EXPECT_TRUE(waitingShown);
}

// An answer lost on its way back is told as what it is, in bounded time: the document went
// whole, so the job may print (and did), and is named so that nobody prints it again; or the
// job was made and its number never came, and the empty job left on the server is cancelled.
struct LostAnswer {
    const char* held;
    QString message;       // after "mavrix: ", %1 standing for the job or the server
    ipp_jstate_t jobState; // of the one job made
};

void PrintTo(const LostAnswer& row, std::ostream* out) {
    *out << row.held;
}

class LostAnswerTest : public JobOutcomeTest, public testing::WithParamInterface<LostAnswer> {};

TEST_P(LostAnswerTest, IsToldAsWhatItIs) {
    const LostAnswer& row = GetParam();
    const IppRelay relay(Path("relay.sock"), row.held);
    ASSERT_TRUE(relay.Ready());
    MakeDocument("quarterly.txt");
    const int before = NewestJob("Office");
    const ProgramRun run = PrintThrough(relay.Path(), {"/p", "quarterly.txt"});
    ASSERT_TRUE(run.ended);
    EXPECT_LT(run.seconds, kHangSeconds);
    EXPECT_EQ(run.exitCode, 1);
    const std::vector<ServerJob> made = FinishedJobsAfter("Office", before);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front().state, row.jobState);
    const QString told = row.jobState == IPP_JSTATE_COMPLETED
                             ? row.message.arg(made.front().id)
                             : row.message.arg(relay.Path()).arg(kWaitSeconds);
    EXPECT_EQ(run.Messages(), QStringList{"mavrix: " + told}) << run.standardError.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LostAnswerTest,
    testing::Values(LostAnswer{"send-document",
                               "Job %1 went to \"Office\", but the print server did not confirm "
                               "it: it may have printed.",
                               IPP_JSTATE_COMPLETED},
                    LostAnswer{"create-job",
                               "The print server \"%1\" did not answer within %2 seconds.",
                               IPP_JSTATE_CANCELED}),
    [](const auto& row) {
        return row.param.jobState == IPP_JSTATE_COMPLETED ? "TheDocumentsAnswer" : "TheJobsAnswer";
    });

// Qt's print support asks the server too, through libcups's own connection, whose waits last
// minutes; they are held to the program's. Held back, Qt's question about the queue costs a wait
// and no more, and the job prints.
TEST_F(JobOutcomeTest, QtsQuestionsWaitNoLongerThanTheProgramsOwn) {
    const IppRelay relay(Path("relay.sock"), "qt-attributes");
    ASSERT_TRUE(relay.Ready());
    MakeDocument("quarterly.txt");
    const int before = NewestJob("Office");
    const ProgramRun run = PrintThrough(relay.Path(), {"/p", "quarterly.txt"});
    ASSERT_TRUE(run.ended);
    EXPECT_LT(run.seconds, kHangSeconds);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const std::vector<ServerJob> made = FinishedJobsAfter("Office", before);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front().state, IPP_JSTATE_COMPLETED);
}

// While the window waits for the server, it paints, and the box that says so cancels the wait
// at once; nothing is then reported, and the job left empty goes.
TEST_F(JobOutcomeTest, TheWindowPaintsWhileItWaitsAndCancelEndsTheWait) {
    const IppRelay relay(Path("relay.sock"), "create-job");
    ASSERT_TRUE(relay.Ready());
    Start();
    ASSERT_EQ(theApp.GetPrinter().Select("Office", "lp0", {}), AppPrinter::Choice::Queue);
    const QByteArray server = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(relay.Path()));
    qputenv("PRINT_SERVER_WAIT", "20");
    const int before = NewestJob("Office");

    QWidget* view = m_frame->GetActiveView()->GetSafeWidget();
    int paints = 0;
    PaintCounter counter(paints);
    view->installEventFilter(&counter);
    bool boxShown = false;
    QElapsedTimer waited;
    const std::function<void(QWidget&)> cancel = [&](QWidget& modal) {
        auto* box = qobject_cast<QProgressDialog*>(&modal);
        if (!box) {
            ADD_FAILURE() << "a message showed: " << modal.windowTitle().toStdString();
            static_cast<QDialog&>(modal).reject();
            return;
        }
        boxShown = true;
        paints = 0;
        view->update();
        QTimer::singleShot(200, box, [box, &waited] {
            waited.start();
            box->findChild<QPushButton*>()->click(); // its Cancel
        });
    };
    WhenModalShows(cancel);
    m_frame->OnCmdMsg(ID_FILE_PRINT_DIRECT);
    const qint64 afterCancel = waited.isValid() ? waited.elapsed() : -1;
    qputenv("CUPS_SERVER", server);
    cupsSetServer(nullptr); // should this thread's libcups have read the relay's, it reads again
    qunsetenv("PRINT_SERVER_WAIT");
    view->removeEventFilter(&counter);

    EXPECT_TRUE(boxShown);
    EXPECT_GT(paints, 0) << "the view did not paint while the window waited";
    EXPECT_GE(afterCancel, 0);
    EXPECT_LT(afterCancel, 3000);
    const std::vector<ServerJob> made = FinishedJobsAfter("Office", before);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front().state, IPP_JSTATE_CANCELED);
}

} // namespace
