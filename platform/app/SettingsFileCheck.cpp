#include "app/SettingsFileCheck.h"

#include <QFile>
#include <QString>

#include <sys/stat.h>

// stat follows a link, so a link to a regular file is one.
SettingsFileState CheckSettingsFile(const QString& file) {
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0)
        return SettingsFileState::Readable;
    if (!S_ISREG(status.st_mode))
        return SettingsFileState::NotARegularFile;
    return status.st_size > kSettingsFileLimit ? SettingsFileState::TooLarge
                                               : SettingsFileState::Readable;
}
