// Printing through a real print server: run by private_cupsd.sh against its own cupsd with the
// cups-pdf queues "Office" (the default), "PDF" and "Closed" (refusing jobs). A job arrives
// on its queue named after the document, and cups-pdf's page looks like the same page printed
// straight into a PDF file; a real queue wins over the PDF-file rules; and a refused job or a
// printer that went away is reported, never passed off as printed.

#include "MavrixRun.h"
#include "MavrixTestSupport.h"
#include "ServerJobs.h"

#include "print/AppPrinter.h"

#include <cups/cups.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

#include <optional>

namespace {

// Where cups-pdf writes the files of our jobs: ~/PDF of the job's owner.
QDir CupsPdfFolder() {
    const passwd* user = getpwuid(geteuid());
    return QDir(QString::fromLocal8Bit(user ? user->pw_dir : "/root") + "/PDF");
}

// A page rendered in grey by pdftoppm; null when it could not be.
QImage RenderPage(const QString& pdf, const QString& outputStem) {
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "100", "-gray", "-png", "-singlefile", pdf, outputStem});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        return {};
    return QImage(outputStem + ".png").convertToFormat(QImage::Format_Grayscale8);
}

bool Ink(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The part of the page that carries ink; paper sizes and margins may differ between devices.
QImage InkedPart(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (Ink(page, x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return page.copy(box);
}

// The share of a's ink that b has within one pixel, both aligned at their inked parts.
double InkFoundIn(const QImage& a, const QImage& b) {
    int ink = 0;
    int found = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!Ink(a, x, y))
                continue;
            ++ink;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const QPoint p(x + dx, y + dy);
                    near = b.rect().contains(p) && Ink(b, p.x(), p.y());
                }
            }
            found += near ? 1 : 0;
        }
    }
    return ink ? static_cast<double>(found) / ink : 0.0;
}

class PrintServerTest : public MavrixTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QFile(Path("quarterly.txt")).open(QIODevice::WriteOnly));
        for (const QFileInfo& file : CupsPdfFolder().entryInfoList(QDir::Files))
            m_cupsPdfBefore.insert(file.fileName(), file.lastModified());
    }
    void TearDown() override {
        // cups-pdf's new files of these jobs go; what was there stays.
        QDir folder = CupsPdfFolder();
        for (const QString& name : folder.entryList(QDir::Files)) {
            if (!m_cupsPdfBefore.contains(name))
                folder.remove(name);
        }
        MavrixTest::TearDown();
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // The page that the view prints straight into a PDF file, rendered.
    QImage StraightPage() {
        const ProgramRun run =
            RunMavrix({"/pt", "quarterly.txt", "NoSuchQueue", "x", "straight.pdf"}, m_dir.path());
        EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
        return RenderPage(Path("straight.pdf"), Path("straight"));
    }

    // The one job made on queue since newestBefore is titled title, and cups-pdf's page shows
    // what the view prints.
    void ExpectPrintedPage(const QString& queue, int newestBefore, const QString& title) {
        const std::vector<ServerJob> made = FinishedJobsAfter(queue, newestBefore);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made.front().title, title);
        EXPECT_EQ(made.front().state, IPP_JSTATE_COMPLETED);

        std::optional<QString> output;
        (void)QTest::qWaitFor(
            [&] {
                // cups-pdf names files after the title and the job's number, which a server
                // started again gives again: a file of an earlier run is written over.
                for (const QFileInfo& file :
                     CupsPdfFolder().entryInfoList({title + "*"}, QDir::Files)) {
                    if (m_cupsPdfBefore.value(file.fileName()) != file.lastModified())
                        output = file.filePath();
                }
                return output.has_value();
            },
            10000);
        ASSERT_TRUE(output) << "cups-pdf wrote no file named after " << title.toStdString();
        const QImage printed = InkedPart(RenderPage(*output, Path("printed")));
        const QImage straight = InkedPart(StraightPage());
        ASSERT_FALSE(straight.isNull());
        ASSERT_FALSE(printed.isNull()) << "the printed page is blank";
        EXPECT_NEAR(printed.width(), straight.width(), 3);
        EXPECT_NEAR(printed.height(), straight.height(), 3);
        EXPECT_GT(InkFoundIn(printed, straight), 0.97);
        EXPECT_GT(InkFoundIn(straight, printed), 0.97);
    }

    QTemporaryDir m_dir;
    QHash<QString, QDateTime> m_cupsPdfBefore; // name: last modified
};

TEST_F(PrintServerTest, SlashPPrintsOnTheDefaultQueueAJobNamedAfterTheDocument) {
    const int before = NewestJob("Office");
    const ProgramRun run = RunMavrix({"/p", "quarterly.txt"}, m_dir.path());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.Messages().isEmpty());
    ExpectPrintedPage("Office", before, "quarterly.txt");
}

struct QueueOverPdfRule {
    const char* printer;
    const char* port;
};

void PrintTo(const QueueOverPdfRule& row, std::ostream* out) {
    *out << row.printer << " on " << row.port;
}

class RealQueueTest : public PrintServerTest,
                      public testing::WithParamInterface<QueueOverPdfRule> {};

TEST_P(RealQueueTest, WinsOverThePdfFileRules) {
    const QueueOverPdfRule& row = GetParam();
    const int before = NewestJob(row.printer);
    const ProgramRun run =
        RunMavrix({"/pt", "quarterly.txt", row.printer, "driver", row.port}, m_dir.path());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    ExpectPrintedPage(row.printer, before, "quarterly.txt");
    EXPECT_EQ(QDir(m_dir.path()).entryList({"*.pdf", "*.PDF"}, QDir::Files),
              QStringList{"straight.pdf"}); // only the one printed for comparison
}

INSTANTIATE_TEST_SUITE_P(Rows, RealQueueTest,
                         testing::Values(QueueOverPdfRule{"PDF", "lp0"},
                                         QueueOverPdfRule{"Office", "x.pdf"}),
                         [](const auto& row) { return std::string(row.param.printer); });

TEST_F(PrintServerTest, ARefusedJobFailsTheRunWithOneLine) {
    const int before = NewestJob("Closed");
    const ProgramRun run =
        RunMavrix({"/pt", "quarterly.txt", "Closed", "driver", "lp0"}, m_dir.path());
    ASSERT_TRUE(run.ended);
    EXPECT_EQ(run.exitCode, 1);
    const QStringList messages = run.Messages();
    ASSERT_EQ(messages.size(), 1) << run.standardError.toStdString();
    EXPECT_TRUE(messages.front().startsWith("mavrix: Printing on \"Closed\" failed: "))
        << messages.front().toStdString();
    EXPECT_EQ(NewestJob("Closed"), before);
}

TEST_F(PrintServerTest, PrintOnARefusingQueueSaysSoInTheWindow) {
    Start();
    ASSERT_EQ(theApp.GetPrinter().Select("Closed", "lp0", {}), AppPrinter::Choice::Queue);
    QString message;
    WhenModalShows([&message](QWidget& modal) { // the print dialog, on Closed
        static_cast<QDialog&>(modal).accept();
        ReadNextMessage(message);
    });
    Action(ID_FILE_PRINT)->trigger();
    EXPECT_TRUE(message.startsWith("Printing on \"Closed\" failed:\n")) << message.toStdString();
    EXPECT_EQ(theApp.m_exitCode, 0);
}

TEST_F(PrintServerTest, APrinterThatWentAwayIsReported) {
    ASSERT_TRUE(Lpadmin({"-p", "Gone", "-E", "-v", "cups-pdf:/", "-P",
                         "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"}));
    Start();
    ASSERT_EQ(theApp.GetPrinter().Select("Gone", "lp0", {}), AppPrinter::Choice::Queue);
    ASSERT_TRUE(Lpadmin({"-x", "Gone"}));
    QString message;
    ReadNextMessage(message);
    m_frame->OnCmdMsg(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(message, "Printing on \"Gone\" failed:\nThe printer or class does not exist.");
}

TEST_F(PrintServerTest, ANewDocumentPrintsAsUntitled) {
    Start();
    ASSERT_EQ(theApp.GetPrinter().Select("Office", "lp0", {}), AppPrinter::Choice::Queue);
    const int before = NewestJob("Office");
    m_frame->OnCmdMsg(ID_FILE_PRINT_DIRECT);
    ExpectPrintedPage("Office", before, "Untitled");
}

} // namespace
