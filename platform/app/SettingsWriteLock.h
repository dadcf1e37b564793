#pragma once
// Internal: the lock beside the settings file that instances take, one after the other, to merge
// and write them. It is tried often, so that of many instances ending together each gets its
// turn soon after the one before lets go; the wait gives up only when one holder has kept it for
// the whole patience (an instance stopped while it writes), however many took turns before.
// A lock left by an instance that died goes. Qt's own lock, which writing takes, waits without
// end, so this one is taken first.

#include <QLockFile>

#include <chrono>

class QString;

class SettingsWriteLock {
public:
    enum class Result { Taken, HeldTooLong, Failed };

    explicit SettingsWriteLock(const QString& settingsFile);

    // Waits for the lock until it is taken, or one holder has kept it for patience; Failed
    // when the lock cannot be made at all (no folder, no rights). Held until destruction.
    Result Take(std::chrono::milliseconds patience);

private:
    qint64 HolderProcess() const;

    QLockFile m_lock;
};
