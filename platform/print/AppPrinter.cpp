#include "print/AppPrinter.h"

#include "print/JobOptions.h"
#include "print/PdfJob.h"
#include "print/PrintServer.h"
#include "print/ServerWait.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <cmath>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr int kDefaultScreenDpi = 96;
constexpr int kLandscape = 4;
constexpr int kReverseLandscape = 5;

// Qt sizes fonts by the screen's logical resolution, so pages drawn at it match the window.
int ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY()))
                  : kDefaultScreenDpi;
}

bool NamesPdfFile(const QByteArray& port) {
    return port.toLower().endsWith(".pdf");
}

QByteArray AbsolutePath(const QByteArray& path) {
    if (path.startsWith('/'))
        return path;
    std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    return folder ? QByteArray(folder.get()) + '/' + path : path;
}

// IPP's self-describing paper names end in the size: "na_letter_8.5x11in", "iso_a5_148x210mm".
QPageSize PaperNamed(const QByteArray& media) {
    const QByteArray size = media.mid(media.lastIndexOf('_') + 1);
    const bool inches = size.endsWith("in");
    if (!inches && !size.endsWith("mm"))
        return {};
    const QList<QByteArray> sides = size.chopped(2).split('x');
    bool wide = false;
    bool high = false;
    const double width = sides.size() == 2 ? sides[0].toDouble(&wide) : 0;
    const double height = sides.size() == 2 ? sides[1].toDouble(&high) : 0;
    if (!wide || !high || width <= 0 || height <= 0)
        return {};
    return QPageSize(QSizeF(width, height), inches ? QPageSize::Inch : QPageSize::Millimeter);
}

// Servers list titles and log them; a line break or an escape sequence has no place there.
// IPP takes names of up to 255 bytes of UTF-8.
QString PlainTitle(QString title) {
    for (QChar& c : title) {
        if (c.category() == QChar::Other_Control)
            c = ' ';
    }
    constexpr qsizetype kLongestIppName = 255;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < title.size();) {
        const bool pair =
            title[i].isHighSurrogate() && i + 1 < title.size() && title[i + 1].isLowSurrogate();
        const char16_t unit = title[i].unicode();
        const int length = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        if (bytes + length > kLongestIppName)
            return title.left(i);
        bytes += length;
        i += pair ? 2 : 1;
    }
    return title;
}

} // namespace

AppPrinter::AppPrinter() = default;

AppPrinter::~AppPrinter() = default;

QString AppPrinter::ServerName() {
    return PrintServer::Name();
}

int AppPrinter::ServerWaitSeconds() {
    return PrintServer::WaitSeconds();
}

bool AppPrinter::ReachServer() {
    PrintServer server;
    const bool first = !m_printer;
    PrintServer::DefaultQueue queue;
    PrintServer::Queue defaults;
    // Asked every time: a server that stopped still takes connections, and only a question
    // shows it no longer answers.
    WaitForServer(server, [&] {
        queue = server.FindDefaultQueue();
        if (first && !queue.name.isEmpty())
            defaults = server.FindQueue(queue.name);
    });
    if (!Answered(server))
        return false;
    // The server answered ours; Qt's questions, which come next, wait no longer than ours.
    PrintServer::BoundDefaultConnection();
    Printer();
    if (!first)
        return true;
    m_unreachable = Unreachable(server);
    m_missingDefault = queue.namedByVariable;
    m_noDefault = server.GetState() == PrintServer::State::Answering && queue.name.isEmpty() &&
                  queue.namedByVariable.isEmpty();
    if (defaults.exists)
        UseQueue(queue.name, defaults);
    else
        UseNoQueue();
    return true;
}

// Why no server could be reached, when libcups tried and was refused; empty otherwise.
QString AppPrinter::Unreachable(const PrintServer& server) {
    return server.GetState() == PrintServer::State::None ? server.Failure() : QString();
}

// False when the server did not answer in time or the user stopped waiting.
bool AppPrinter::Answered(const PrintServer& server) {
    m_serverSilent = server.GetState() == PrintServer::State::Silent;
    m_cancelled = server.GetState() == PrintServer::State::Cut;
    return !m_serverSilent && !m_cancelled;
}

QPrinter& AppPrinter::Printer() {
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    // A dialog that switches to printing into a file gives the printer a new engine.
    if (m_printer->resolution() != ScreenDpi())
        m_printer->setResolution(ScreenDpi());
    return *m_printer;
}

bool AppPrinter::IsReady() const {
    if (!m_printer)
        return false;
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return !m_printer->outputFileName().isEmpty();
    return !m_printer->printerName().isEmpty();
}

QByteArray AppPrinter::Destination() const {
    if (!m_printer)
        return {};
    return m_printer->outputFormat() == QPrinter::PdfFormat ? PdfPath()
                                                            : m_printer->printerName().toUtf8();
}

AppPrinter::Choice AppPrinter::Select(const QString& printerName, const QByteArray& port,
                                      const QByteArray& documentPath) {
    PrintServer server;
    PrintServer::Queue queue;
    WaitForServer(server, [&] { queue = server.FindQueue(printerName); });
    if (!Answered(server))
        return Choice::ServerSilent;
    PrintServer::BoundDefaultConnection();
    Printer();
    m_unreachable = Unreachable(server);
    m_missingDefault.clear();
    m_noDefault = false;
    if (queue.exists) {
        UseQueue(printerName, queue);
        return Choice::Queue;
    }
    if (printerName == QLatin1String("PDF") || NamesPdfFile(port)) {
        m_pdfPath = NamesPdfFile(port) ? port : AbsolutePath(documentPath) + ".pdf";
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(QFile::decodeName(m_pdfPath));
        return Choice::PdfFile;
    }
    return Choice::NoSuchPrinter;
}

// Qt would fall back on some queue of its own choosing; with no default, nothing prints until a
// queue is chosen.
void AppPrinter::UseNoQueue() {
    m_printer->setOutputFileName(QString());
    m_printer->setOutputFormat(QPrinter::PdfFormat);
}

// The server's word for the queue's paper; Qt's, from its PPD, where the server has none.
void AppPrinter::UseQueue(const QString& name, const PrintServer::Queue& queue) {
    m_printer->setOutputFormat(QPrinter::NativeFormat);
    m_printer->setPrinterName(name);
    QPageSize paper = PaperNamed(queue.media);
    if (!paper.isValid())
        paper = QPrinterInfo::printerInfo(name).defaultPageSize();
    if (paper.isValid())
        m_printer->setPageSize(paper);
    const bool landscape =
        queue.orientation == kLandscape || queue.orientation == kReverseLandscape;
    m_printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The bytes given for the file, unless a dialog has named another since.
QByteArray AppPrinter::PdfPath() const {
    const QString chosen = m_printer->outputFileName();
    return QFile::decodeName(m_pdfPath) == chosen ? m_pdfPath : QFile::encodeName(chosen);
}

QPagedPaintDevice* AppPrinter::BeginJob(const QString& title) {
    m_failure.clear();
    m_serverSilent = false;
    m_cancelled = false;
    m_unconfirmedJob = 0;
    m_title = PlainTitle(title);
    QPrinter& printer = Printer();
    auto target = printer.outputFormat() == QPrinter::PdfFormat
                      ? std::make_unique<PdfFileTarget>(PdfPath())
                      : nullptr;
    m_job = std::make_unique<PdfJob>(std::move(target), printer, m_title);
    if (!m_job->Device()) {
        m_failure = m_job->Failure();
        m_job.reset();
    }
    return m_job ? m_job->Device() : nullptr;
}

void AppPrinter::DropJob() {
    m_job.reset();
}

bool AppPrinter::EndJob() {
    const std::unique_ptr<PdfJob> job = std::move(m_job);
    if (!job || !job->Finish()) {
        m_failure = job ? job->Failure() : QString();
        return false;
    }
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return true;
    PrintServer server;
    const PrintServer::Options options = JobOptions(*m_printer);
    const QString queue = m_printer->printerName();
    int made = 0;
    WaitForServer(server,
                  [&] { made = server.Submit(queue, m_title, options, job->SpoolDescriptor()); });
    m_unconfirmedJob = server.UnconfirmedJob();
    Answered(server);
    m_failure = server.Failure();
    return made > 0;
}
