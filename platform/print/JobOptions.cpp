#include "print/JobOptions.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QtPrintSupport/private/qcups_p.h>

namespace {

// Where Qt's Print dialog keeps the server's own options it collected, as name, value pairs.
const QPrintEngine::PrintEnginePropertyKey kDialogServerOptions = PPK_CupsOptions;

// The pages carry their orientation already; the queue's default must not turn them again.
constexpr const char* kAsDrawn = "3";

QByteArray Sides(const QPrinter& printer) {
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    case QPrinter::DuplexAuto:
        break;
    }
    return printer.pageLayout().orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                       : "two-sided-short-edge";
}

} // namespace

PrintServer::Options JobOptions(const QPrinter& printer) {
    PrintServer::Options options;
    if (printer.copyCount() > 1) {
        options.emplace_back("copies", QByteArray::number(printer.copyCount()));
        options.emplace_back("collate", printer.collateCopies() ? "true" : "false");
    }
    options.emplace_back("sides", Sides(printer));
    if (printer.colorMode() == QPrinter::GrayScale)
        options.emplace_back("print-color-mode", "monochrome");
    const QPageSize paper = printer.pageLayout().pageSize();
    if (paper.isValid() && paper.id() != QPageSize::Custom)
        options.emplace_back("media", paper.key().toUtf8());
    options.emplace_back("orientation-requested", kAsDrawn);
    const QStringList asked =
        printer.printEngine() ? printer.printEngine()->property(kDialogServerOptions).toStringList()
                              : QStringList();
    for (qsizetype i = 0; i + 1 < asked.size(); i += 2)
        options.emplace_back(asked[i].toUtf8(), asked[i + 1].toUtf8());
    return options;
}
