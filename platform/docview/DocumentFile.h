#pragma once
// Internal: a document's file, open for Serialize, named by the bytes of its path as Linux
// names files. Opening never waits: a pipe or a device opens at once, and only a regular file
// is read. Writing creates the file or empties it in place, so the file keeps its inode, its
// other links, its owner and its mode, and a device or a pipe stays what it is; a pipe that
// nobody reads is refused at once.

#include <QFile>
#include <QString>

class DocumentFile {
public:
    enum Mode { Read, Write };

    DocumentFile(const char* path, Mode mode);
    ~DocumentFile();
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

    bool IsOpen() const { return m_descriptor >= 0; }
    bool Existed() const { return m_existed; } // before it was opened
    bool HasContents() const;                  // a regular file that is not empty
    QIODevice& Device() { return m_device; }
    bool Close(); // false when what was written did not all reach the file
    const QString& ErrorString() const { return m_error; }

private:
    void Open(const char* path, Mode mode);
    void Fail(const QString& reason);

    int m_descriptor = -1;
    bool m_existed = false;
    QFile m_device;
    QString m_error;
};
