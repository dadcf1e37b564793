#pragma once
// Internal: the application's printer, which printing and print preview use and which Print
// Setup and the Print dialog change, so a choice made once serves later printing. It starts on
// the system's default printer. Its pages have the screen's resolution: a view draws one logical
// unit per device pixel, so the page then looks as the window does, text at its on-screen size.

#include <QString>

#include <memory>

class QPrinter;

class AppPrinter {
public:
    AppPrinter();
    ~AppPrinter();
    AppPrinter(const AppPrinter&) = delete;
    AppPrinter& operator=(const AppPrinter&) = delete;

    QPrinter& Printer();         // at the screen's resolution, whatever a dialog changed
    bool IsReady() const;        // names a printer, or a PDF file to write
    QString Destination() const; // the printer's name, or the PDF file's

    // The printer that a command line names. "PDF", or a port that names a ".pdf" file, writes
    // a PDF file: the port, else documentPath with ".pdf" added. False when no printer has
    // that name.
    bool Select(const QString& printerName, const QString& port, const QString& documentPath);

private:
    std::unique_ptr<QPrinter> m_printer;
};
