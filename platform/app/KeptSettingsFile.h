#pragma once
// Internal: the settings file as it was before a write, kept under a second name (a hard link,
// which writes nothing) while QSettings writes the new one. QSettings takes a write cut short by
// the file size limit for a whole one and puts the cut file in place (Qt's QSaveFile drops the
// error of its last flush); Restore then puts the old file back, or removes the cut one where
// there was none.

#include <QByteArray>
#include <QString>

class KeptSettingsFile {
public:
    explicit KeptSettingsFile(const QString& file);
    ~KeptSettingsFile(); // the second name goes
    KeptSettingsFile(const KeptSettingsFile&) = delete;
    KeptSettingsFile& operator=(const KeptSettingsFile&) = delete;

    void Restore(); // the file as it was before, or none where there was none

private:
    QByteArray m_file;
    QByteArray m_kept; // empty when there was no file to keep, or it could not be kept
    bool m_existed = false;
};
