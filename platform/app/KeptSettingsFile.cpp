#include "app/KeptSettingsFile.h"

#include <QFile>

#include <unistd.h>

KeptSettingsFile::KeptSettingsFile(const QString& file) : m_file(QFile::encodeName(file)) {
    const QByteArray kept = m_file + ".kept";
    ::unlink(kept.constData()); // left by a run that died while it wrote
    if (::link(m_file.constData(), kept.constData()) == 0)
        m_kept = kept;
    m_existed = ::access(m_file.constData(), F_OK) == 0;
}

KeptSettingsFile::~KeptSettingsFile() {
    if (!m_kept.isEmpty())
        ::unlink(m_kept.constData());
}

void KeptSettingsFile::Restore() {
    if (m_kept.isEmpty()) {
        // Where a file was and could not be kept (no hard links there), what was written stays.
        if (!m_existed)
            ::unlink(m_file.constData());
        return;
    }
    // Where QSettings wrote nothing (Qt 6.8's QSaveFile reports the limit itself), both names are
    // still one file, and rename leaves both: the second name goes as well.
    if (::rename(m_kept.constData(), m_file.constData()) == 0) {
        ::unlink(m_kept.constData());
        m_kept.clear();
    }
}
