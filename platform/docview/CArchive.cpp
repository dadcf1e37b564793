/*
 * Passes a document's bytes straight to or from the device; a read error gives 0, like the end.
 */
#include "docview/CArchive.h"

#include <QIODevice>

UINT CArchive::Read(void* buffer, UINT count) {
    const qint64 read = m_file->read(static_cast<char*>(buffer), count);
    return read > 0 ? static_cast<UINT>(read) : 0;
}

void CArchive::Write(const void* buffer, UINT count) {
    m_file->write(static_cast<const char*>(buffer), count);
}
