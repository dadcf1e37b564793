#include "print/SpoolFile.h"

#include "object/QtText.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray SpoolFolder() {
    const QByteArray asked = QFile::encodeName(QDir::tempPath());
    struct stat folder {};
    if (::stat(asked.constData(), &folder) == 0 && S_ISDIR(folder.st_mode))
        return asked;
    return "/tmp";
}

} // namespace

int OpenSpoolFile(QString& failure) {
    const QByteArray folder = SpoolFolder();
    QByteArray name = folder + "/print-XXXXXX";
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) {
        failure = QFile::decodeName(folder) + QStringLiteral(": ") + SystemErrorText(errno);
        return -1;
    }
    ::unlink(name.constData());
    return descriptor;
}
