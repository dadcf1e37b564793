#include "print/AppPrinter.h"

#include "print/PrintServerJob.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include <cmath>

namespace {

constexpr int kDefaultScreenDpi = 96;

// Qt sizes fonts by the screen's logical resolution, so pages drawn at it match the window.
int ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY()))
                  : kDefaultScreenDpi;
}

bool NamesPdfFile(const QString& port) {
    return port.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}

} // namespace

AppPrinter::AppPrinter() : m_printer(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {}

AppPrinter::~AppPrinter() = default;

QPrinter& AppPrinter::Printer() {
    // A dialog that switches to printing into a file gives the printer a new engine.
    if (m_printer->resolution() != ScreenDpi())
        m_printer->setResolution(ScreenDpi());
    return *m_printer;
}

bool AppPrinter::IsReady() const {
    if (m_printer->outputFormat() == QPrinter::PdfFormat)
        return !m_printer->outputFileName().isEmpty();
    return !m_printer->printerName().isEmpty();
}

QString AppPrinter::Destination() const {
    return m_printer->outputFormat() == QPrinter::PdfFormat ? m_printer->outputFileName()
                                                            : m_printer->printerName();
}

bool AppPrinter::Select(const QString& printerName, const QString& port,
                        const QString& documentPath) {
    if (!QPrinterInfo::printerInfo(printerName).isNull()) {
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        m_printer->setPrinterName(printerName);
        return true;
    }
    if (printerName == QLatin1String("PDF") || NamesPdfFile(port)) {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(
            NamesPdfFile(port) ? port : QFileInfo(documentPath).absoluteFilePath() + ".pdf");
        return true;
    }
    return false;
}

void AppPrinter::BeginJob(const QString& title) {
    m_printer->setDocName(title);
    m_serverJob.reset();
    if (m_printer->outputFormat() == QPrinter::NativeFormat)
        m_serverJob = std::make_unique<PrintServerJob>(m_printer->printerName());
}

// A PDF file is written once the painter ends without error.
bool AppPrinter::JobMade() {
    return !m_serverJob || m_serverJob->Made(m_printer->docName());
}

QString AppPrinter::JobFailure() const {
    return m_serverJob ? m_serverJob->Failure() : QString();
}
