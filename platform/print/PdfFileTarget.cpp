#include "print/PdfFileTarget.h"

#include "object/QtText.h"
#include "print/SpoolFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

constexpr size_t kCopyChunkSize = 64 * 1024;
// ".", the name, then mkostemp's ".XXXXXX".
constexpr qsizetype kDraftNameExtra = 8;

// The umask, read without changing it, which would change it for every thread meanwhile.
mode_t CurrentUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:"))
                return static_cast<mode_t>(line.mid(6).trimmed().toUInt(nullptr, 8));
        }
    }
    return 022;
}

mode_t NewFileMode() {
    return 0666 & ~CurrentUmask();
}

QByteArray RealPath(const QByteArray& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : path;
}

bool NamesPipe(const QByteArray& path) {
    struct stat status {};
    return ::stat(path.constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// The draft's name in the folder: the file's own, cut where the folder's names end.
QByteArray DraftName(const QByteArray& folder, const QByteArray& name) {
    const long longest = ::pathconf(folder.isEmpty() ? "." : folder.constData(), _PC_NAME_MAX);
    const qsizetype room = (longest > 0 ? longest : NAME_MAX) - kDraftNameExtra;
    return folder + "." + name.left(std::max<qsizetype>(room, 1)) + ".XXXXXX";
}

bool WriteAll(int descriptor, const char* data, size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t wrote = ::pwrite(descriptor, data, size, offset);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = ENOSPC;
            return false;
        }
        data += wrote;
        size -= static_cast<size_t>(wrote);
        offset += wrote;
    }
    return true;
}

} // namespace

PdfFileTarget::PdfFileTarget(QByteArray path) : m_path(std::move(path)) {}

PdfFileTarget::~PdfFileTarget() {
    if (!m_draft.isEmpty())
        ::unlink(m_draft.constData());
    for (const int descriptor : {m_spool, m_inPlace}) {
        if (descriptor >= 0)
            ::close(descriptor);
    }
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
    if (!S_ISREG(existing.st_mode))
        return OpenStraight();
    if (OpenBeside(existing.st_mode & 07777)) {
        // The owner stays where we may keep it (as root); otherwise the file becomes ours.
        [[maybe_unused]] const int kept = ::fchown(m_descriptor, existing.st_uid, existing.st_gid);
        return m_descriptor;
    }
    if (errno != EACCES && errno != EPERM && errno != EROFS)
        return -1;
    m_failure.clear();
    return OpenInPlace();
}

bool PdfFileTarget::OpenBeside(mode_t mode) {
    const qsizetype slash = m_path.lastIndexOf('/');
    QByteArray draft = slash < 0 ? DraftName("./", m_path)
                                 : DraftName(m_path.left(slash + 1), m_path.mid(slash + 1));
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

// The file is opened now, so that a file we may not write fails before any page is drawn, and
// emptied only when the pages are all there to replace what it holds.
int PdfFileTarget::OpenInPlace() {
    m_inPlace = ::open(m_path.constData(), O_WRONLY | O_CLOEXEC);
    if (m_inPlace < 0) {
        Fail(errno);
        return -1;
    }
    m_spool = OpenSpoolFile(m_failure);
    if (m_spool < 0)
        return -1;
    m_descriptor = ::fcntl(m_spool, F_DUPFD_CLOEXEC, 0);
    if (m_descriptor < 0)
        Fail(errno);
    return m_descriptor;
}

// O_NONBLOCK: a pipe that nobody reads refuses at once instead of waiting for a reader, and a
// device does not hold the open up; O_NOCTTY keeps a terminal from becoming the program's.
int PdfFileTarget::OpenStraight() {
    m_descriptor =
        ::open(m_path.constData(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_descriptor < 0) {
        const int error = errno;
        if (error == ENXIO && NamesPipe(m_path))
            Fail(QCoreApplication::translate("DocumentFile",
                                             "No program is reading from this pipe"));
        else
            Fail(error);
        return -1;
    }
    ::fcntl(m_descriptor, F_SETFL, ::fcntl(m_descriptor, F_GETFL) & ~O_NONBLOCK);
    return m_descriptor;
}

bool PdfFileTarget::Commit() {
    if (m_spool >= 0)
        return WriteInPlace();
    if (m_draft.isEmpty())
        return true;
    if (::rename(m_draft.constData(), m_path.constData()) != 0)
        return Fail(errno);
    m_draft.clear();
    return true;
}

// The space is had before the file changes: where it is not, the file keeps what it held.
bool PdfFileTarget::WriteInPlace() {
    struct stat spooled {};
    if (::fstat(m_spool, &spooled) != 0)
        return Fail(errno);
    const int reserved = ::posix_fallocate(m_inPlace, 0, spooled.st_size);
    if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
        return Fail(reserved);
    std::vector<char> chunk(kCopyChunkSize);
    for (off_t offset = 0; offset < spooled.st_size;) {
        const ssize_t got = ::pread(m_spool, chunk.data(), chunk.size(), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return Fail(got < 0 ? errno : EIO);
        if (!WriteAll(m_inPlace, chunk.data(), static_cast<size_t>(got), offset))
            return Fail(errno);
        offset += got;
    }
    if (::ftruncate(m_inPlace, spooled.st_size) != 0 || ::fsync(m_inPlace) != 0)
        return Fail(errno);
    const int closed = ::close(std::exchange(m_inPlace, -1));
    return closed == 0 || Fail(errno);
}

bool PdfFileTarget::Fail(int error) {
    m_failure = SystemErrorText(error);
    errno = error;
    return false;
}

bool PdfFileTarget::Fail(const QString& reason) {
    m_failure = reason;
    return false;
}
