#include "app/SettingsWriteLock.h"

#include <QDeadlineTimer>
#include <QString>

#include <thread>

namespace {

constexpr std::chrono::milliseconds kTryInterval{10};

} // namespace

SettingsWriteLock::SettingsWriteLock(const QString& settingsFile)
    : m_lock(settingsFile + ".writing") {}

// Each new holder starts the patience again: a queue of instances that write in turn is waited
// for to its end, a holder that does not let go is not.
SettingsWriteLock::Result SettingsWriteLock::Take(std::chrono::milliseconds patience) {
    qint64 holder = -1;
    QDeadlineTimer deadline(patience);
    while (!m_lock.tryLock(0)) {
        if (m_lock.error() != QLockFile::LockFailedError)
            return Result::Failed;
        const qint64 current = HolderProcess();
        if (current != holder) {
            holder = current;
            deadline.setRemainingTime(patience);
        } else if (deadline.hasExpired()) {
            return Result::HeldTooLong;
        }
        std::this_thread::sleep_for(kTryInterval);
    }
    return Result::Taken;
}

// The holder's process id as its lock names it; 0 while the lock is being made or gone.
qint64 SettingsWriteLock::HolderProcess() const {
    qint64 process = 0;
    return m_lock.getLockInfo(&process, nullptr, nullptr) ? process : 0;
}
