#pragma once
// Internal: whether the settings file may be read. Only a regular file is: a pipe would hold up
// the start, and a device or a folder is no place for settings. Qt reads the file whole into
// memory, so one past a size no run of ours writes (four paths and a count take a few KiB) is
// taken for something else and left alone.

#include <QtGlobal>

class QString;

enum class SettingsFileState { Readable, NotARegularFile, TooLarge };

inline constexpr qint64 kSettingsFileLimit = qint64{1} << 20; // bytes; the message says 1 MiB

// Readable also when there is no file yet.
SettingsFileState CheckSettingsFile(const QString& file);
