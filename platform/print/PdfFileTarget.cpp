#include "print/PdfFileTarget.h"

#include "object/QtText.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

QByteArray RealPath(const QByteArray& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : path;
}

} // namespace

PdfFileTarget::PdfFileTarget(QByteArray path) : m_path(std::move(path)) {}

PdfFileTarget::~PdfFileTarget() {
    if (!m_draft.isEmpty())
        ::unlink(m_draft.constData());
}

int PdfFileTarget::Open() {
    struct stat existing {};
    if (::stat(m_path.constData(), &existing) != 0) {
        if (errno == ENOENT)
            OpenBeside(NewFileMode());
        else
            Fail(errno);
        return m_descriptor;
    }
    m_path = RealPath(m_path);
    if (S_ISREG(existing.st_mode)) {
        if (OpenBeside(existing.st_mode & 07777)) {
            // The owner stays where we may keep it (as root); otherwise the file becomes ours.
            [[maybe_unused]] const int kept =
                ::fchown(m_descriptor, existing.st_uid, existing.st_gid);
            return m_descriptor;
        }
        if (errno != EACCES && errno != EPERM && errno != EROFS)
            return -1;
    }
    m_failure.clear();
    m_descriptor = ::open(m_path.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (m_descriptor < 0)
        Fail(errno);
    return m_descriptor;
}

bool PdfFileTarget::OpenBeside(mode_t mode) {
    const qsizetype slash = m_path.lastIndexOf('/');
    QByteArray draft =
        slash < 0 ? "./." + m_path : m_path.left(slash + 1) + "." + m_path.mid(slash + 1);
    draft += ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        return Fail(errno);
    if (::fchmod(descriptor, mode) != 0) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(draft.constData());
        return Fail(error);
    }
    m_draft = draft;
    m_descriptor = descriptor;
    return true;
}

bool PdfFileTarget::Commit() {
    if (m_draft.isEmpty())
        return true;
    if (::rename(m_draft.constData(), m_path.constData()) != 0)
        return Fail(errno);
    m_draft.clear();
    return true;
}

bool PdfFileTarget::Fail(int error) {
    m_failure = SystemErrorText(error);
    errno = error;
    return false;
}
