#pragma once
// Internal: the PDF that one job's pages are drawn into, on a device of our own so that every
// write is checked up to the end: into the PDF file the user named, or into a spool file
// (SpoolFile) for the print server. The page layout, resolution and title are the printer's
// settings.

#include "print/CheckedFile.h"
#include "print/PdfFileTarget.h"

#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

class PdfJob {
public:
    // target null: a spool file for the print server.
    PdfJob(std::unique_ptr<PdfFileTarget> target, const QPrinter& settings, const QString& title);
    ~PdfJob();
    PdfJob(const PdfJob&) = delete;
    PdfJob& operator=(const PdfJob&) = delete;

    QPagedPaintDevice* Device() const; // null when the file could not be made
    // After the painter ended: the whole PDF reached its file, which a PDF file's job then puts
    // in place. False with Failure() saying why.
    bool Finish();
    int SpoolDescriptor() const; // to read the finished spool file from
    const QString& Failure() const { return m_failure; }

private:
    std::unique_ptr<PdfFileTarget> m_target;
    std::unique_ptr<CheckedFile> m_file;
    std::unique_ptr<QPdfWriter> m_writer;
    QString m_failure;
};
