#pragma once
// Internal: the application's printer, which printing and print preview use and which Print
// Setup and the Print dialog change, so a choice made once serves later printing. It starts on
// the system's default printer. Its pages have the screen's resolution: a view draws one logical
// unit per device pixel, so the page then looks as the window does, text at its on-screen size.
// Each job is named and checked: Qt does not report a job that the print server refused, so
// BeginJob and JobMade frame the drawing of the pages.

#include <QString>

#include <memory>

class PrintServerJob;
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

    // The printer that a command line names. A queue of the print server by that name always
    // prints there, whatever the port. Only when there is none, "PDF" or a port that names a
    // ".pdf" file writes a PDF file: the port, else documentPath with ".pdf" added. False when
    // neither applies.
    bool Select(const QString& printerName, const QString& port, const QString& documentPath);

    // Before a job's pages are drawn: names the job title, which queues and cups-pdf show.
    void BeginJob(const QString& title);
    // After the pages were drawn and the painter ended: whether the job came to be, the PDF file
    // written or the job taken by the print server; if not, JobFailure says why when known.
    bool JobMade();
    QString JobFailure() const;

private:
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrintServerJob> m_serverJob; // of the job begun on a server's queue
};
