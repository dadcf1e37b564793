#pragma once
// Internal: the application's printer, which printing and print preview use and which Print
// Setup and the Print dialog change, so a choice made once serves later printing. It starts on
// the print server's default queue, on that queue's own paper and orientation, as the Print
// dialog shows them; with no default it names no queue, and prints nowhere until one is chosen. Its
// pages have the screen's resolution: a view draws one logical unit per device pixel, so the page
// then looks as the window does, text at its on-screen size.
//
// The print server is asked before anything else: a server that does not answer costs at most
// PrintServer::WaitSeconds(), never the minutes Qt's printer calls would wait, and a window
// goes on answering meanwhile (ServerWait). A job's pages are
// drawn into a PDF of our own, every write checked (PdfJob), which becomes the PDF file or goes
// to the server's queue; the job was made when the server answered with its number.

#include "print/PrintServer.h"

#include <QByteArray>
#include <QString>

#include <memory>

class PdfJob;
class QPagedPaintDevice;
class QPrinter;

class AppPrinter {
public:
    AppPrinter();
    ~AppPrinter();
    AppPrinter(const AppPrinter&) = delete;
    AppPrinter& operator=(const AppPrinter&) = delete;

    // Before a print command uses the printer: false when the print server did not answer.
    // The first time, the printer is set up on the server's default queue.
    bool ReachServer();
    static QString ServerName();    // as libcups reaches it: a host or a socket's path
    static int ServerWaitSeconds(); // the longest the server is waited for

    QPrinter& Printer();  // at the screen's resolution, whatever a dialog changed
    bool IsReady() const; // names a printer, or a PDF file to write
    // Why the printer names no queue when the server answered: LPDEST or PRINTER named one that
    // it does not have (MissingDefault, empty otherwise), or it has no default (NoDefault).
    // Neither holds once a queue was chosen, nor when there is no server at all.
    const QString& MissingDefault() const { return m_missingDefault; }
    bool NoDefault() const { return m_noDefault; }
    // Why there is no server to ask (nothing listens where libcups looks); empty when there is
    // one, or libcups itself is missing.
    const QString& ServerUnreachable() const { return m_unreachable; }
    QByteArray Destination() const; // the printer's name, or the PDF file's by its bytes

    // The printer that a command line names. A queue of the print server by that name always
    // prints there, on its own paper, whatever the port. Only when there is none, "PDF" or a
    // port that names a ".pdf" file writes a PDF file: the port, else documentPath with ".pdf"
    // added, both taken byte for byte.
    enum class Choice { Queue, PdfFile, NoSuchPrinter, ServerSilent };
    Choice Select(const QString& printerName, const QByteArray& port,
                  const QByteArray& documentPath);

    // A job: BeginJob names it (control characters become spaces, and a name longer than IPP's
    // 255 bytes is cut between two characters) and gives the device its
    // pages are drawn on, null when that cannot be made. After the painter ended, EndJob tells
    // whether the job came to be: the PDF file whole and in place, or the server's queue
    // holding it. DropJob ends a job that drew no page, leaving nothing behind.
    QPagedPaintDevice* BeginJob(const QString& title);
    bool EndJob();
    void DropJob();
    QString JobFailure() const { return m_failure; }     // why not, when known
    bool ServerSilent() const { return m_serverSilent; } // the last ask found no answer
    bool Cancelled() const { return m_cancelled; }       // the user, or the program's end, cut it
    // The job sent whole whose answer never came, however the wait ended; 0 when none. It
    // says more than ServerSilent and Cancelled.
    int UnconfirmedJob() const { return m_unconfirmedJob; }

private:
    bool Answered(const PrintServer& server);
    static QString Unreachable(const PrintServer& server);
    void UseQueue(const QString& name, const PrintServer::Queue& queue);
    void UseNoQueue();
    QByteArray PdfPath() const;

    std::unique_ptr<QPrinter> m_printer;
    QByteArray m_pdfPath; // the PDF file's name as given, byte for byte
    std::unique_ptr<PdfJob> m_job;
    QString m_title;
    QString m_failure;
    QString m_missingDefault;
    QString m_unreachable;
    bool m_noDefault = false;
    bool m_serverSilent = false;
    bool m_cancelled = false;
    int m_unconfirmedJob = 0;
};
