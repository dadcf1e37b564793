/*
 * Opens a document's file by descriptor and lends it to a QFile for reading or writing. The
 * descriptor belongs to this class, and its being non-negative is what IsOpen means. Failures
 * leave a reason for ErrorString. A writer must call Close to learn of late errors, since the
 * destructor discards them.
 */
#include "docview/DocumentFile.h"

#include "object/QtText.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool IsPipe(const char* path) {
    struct stat status {};
    return ::stat(path, &status) == 0 && S_ISFIFO(status.st_mode);
}

} // namespace

DocumentFile::DocumentFile(const char* path, Mode mode) {
    Open(path, mode);
}

DocumentFile::~DocumentFile() {
    if (IsOpen()) {
        m_device.close();
        ::close(m_descriptor);
    }
}

void DocumentFile::Open(const char* path, Mode mode) {
    // Asked before the open, because O_CREAT would make a missing file exist.
    m_existed = ::access(path, F_OK) == 0;
    // O_NONBLOCK keeps a pipe without a writer, or a device, from holding up the open; O_NOCTTY
    // keeps a terminal device from becoming the program's terminal.
    const int access = mode == Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
    m_descriptor = ::open(path, access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (m_descriptor < 0) {
        // Saved at once, since the stat in IsPipe can overwrite errno.
        const int error = errno;
        Fail(error == ENXIO && IsPipe(path)
                 ? QCoreApplication::translate("DocumentFile",
                                               "No program is reading from this pipe")
                 : SystemErrorText(error));
        return;
    }
    struct stat status {};
    // Opening a directory for reading succeeds on Linux, so it is turned away here.
    if (::fstat(m_descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(m_descriptor);
        m_descriptor = -1;
        Fail(SystemErrorText(EISDIR));
        return;
    }
    // Once open, the file is read and written as any other.
    ::fcntl(m_descriptor, F_SETFL, ::fcntl(m_descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!m_device.open(m_descriptor, mode == Read ? QIODevice::ReadOnly : QIODevice::WriteOnly,
                       QFileDevice::DontCloseHandle)) {
        ::close(m_descriptor);
        m_descriptor = -1;
        Fail(m_device.errorString());
    }
}

bool DocumentFile::HasContents() const {
    struct stat status {};
    return IsOpen() && ::fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
           status.st_size > 0;
}

bool DocumentFile::Close() {
    if (!IsOpen())
        return false;
    m_device.flush();
    // Read between flush and close, while a failed write still shows.
    const bool written = m_device.error() == QFileDevice::NoError;
    if (!written)
        Fail(m_device.errorString());
    m_device.close();
    const bool closed = ::close(m_descriptor) == 0;
    // When writing failed too, its reason is kept, being the earlier one.
    if (!closed && written)
        Fail(SystemErrorText(errno));
    // Keeps the destructor from closing the descriptor a second time.
    m_descriptor = -1;
    return written && closed;
}

void DocumentFile::Fail(const QString& reason) {
    m_error = reason;
}
