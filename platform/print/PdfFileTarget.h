#pragma once
// Internal: the PDF file a job writes, named by the bytes of its path as Linux names files.
// The pages go to a new file beside it, which takes its name only once it is complete, so a
// failed write leaves no partial file behind and a file that was there stays as it was; the
// new file gets the old one's mode. A file in a folder we may not write to is written in place,
// once the whole PDF is spooled and the space for it is had, so a full disk leaves it as it was
// too. A device or a pipe is written straight; a pipe that nobody reads is refused at once.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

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
    int OpenInPlace();
    int OpenStraight();
    bool WriteInPlace();
    bool Fail(int error);
    bool Fail(const QString& reason);

    QByteArray m_path;  // the name asked for, symbolic links followed once it exists
    QByteArray m_draft; // the new file beside it; empty when writing in place
    int m_descriptor = -1;
    int m_spool = -1;   // where the pages wait to be written in place
    int m_inPlace = -1; // the file they are then written into
    QString m_failure;
};
