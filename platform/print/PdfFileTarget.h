#pragma once
// Internal: the PDF file a job writes, named by the bytes of its path as Linux names files.
// The pages go to a new file beside it, which takes its name only once it is complete, so a
// failed write leaves no partial file behind and a file that was there stays as it was; the
// new file gets the old one's mode. Only what cannot be replaced that way, a device, a pipe or
// a file in a folder we may not write to, is written in place.

#include <QByteArray>
#include <QString>

class PdfFileTarget {
public:
    explicit PdfFileTarget(QByteArray path);
    ~PdfFileTarget(); // a file begun and not put in place goes
    PdfFileTarget(const PdfFileTarget&) = delete;
    PdfFileTarget& operator=(const PdfFileTarget&) = delete;

    int Open();    // a descriptor to write the pages to; -1 with Failure() saying why
    bool Commit(); // after the pages were written and closed: the file takes its name
    const QString& Failure() const { return m_failure; }

private:
    bool OpenBeside(mode_t mode);
    bool Fail(int error);

    QByteArray m_path;  // the name asked for, symbolic links followed once it exists
    QByteArray m_draft; // the new file beside it; empty when writing in place
    int m_descriptor = -1;
    QString m_failure;
};
