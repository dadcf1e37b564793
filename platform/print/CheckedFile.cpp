#include "print/CheckedFile.h"

#include "object/QtText.h"

#include <cerrno>
#include <unistd.h>

CheckedFile::CheckedFile(int descriptor) : m_descriptor(descriptor) {
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

CheckedFile::~CheckedFile() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

qint64 CheckedFile::readData(char*, qint64) {
    return -1;
}

qint64 CheckedFile::writeData(const char* data, qint64 size) {
    if (m_error || m_descriptor < 0)
        return -1;
    qint64 written = 0;
    while (written < size) {
        const ssize_t wrote =
            ::write(m_descriptor, data + written, static_cast<size_t>(size - written));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            Fail(wrote < 0 ? errno : ENOSPC);
            return -1;
        }
        written += wrote;
    }
    return written;
}

bool CheckedFile::Fail(int error) {
    if (!m_error)
        m_error = error;
    setErrorString(Failure());
    return false;
}

// A pipe or a device cannot be synced, and need not be.
bool CheckedFile::Sync() {
    if (m_error)
        return false;
    if (::fsync(m_descriptor) != 0 && errno != EINVAL && errno != EROFS)
        return Fail(errno);
    return true;
}

bool CheckedFile::Close() {
    bool closed = Sync();
    if (::close(m_descriptor) != 0 && closed)
        closed = Fail(errno);
    m_descriptor = -1;
    QIODevice::close();
    return closed;
}

QString CheckedFile::Failure() const {
    return m_error ? SystemErrorText(m_error) : QString();
}
