#pragma once
// A stream of a document's contents to or from an open file, handed to Serialize. The file
// belongs to whoever made the archive.

#include "object/AfxTypes.h"

class QIODevice;

class CArchive {
public:
    enum Mode { load = 1, store = 0 };

    CArchive(QIODevice* file, Mode mode) : m_file(file), m_mode(mode) {}

    BOOL IsStoring() const { return m_mode == store; }
    BOOL IsLoading() const { return m_mode == load; }

    UINT Read(void* buffer, UINT count);        // the number of bytes read
    void Write(const void* buffer, UINT count); // failures show when the file is closed

private:
    QIODevice* m_file;
    Mode m_mode;
};
