#pragma once
// A small file system that fills up: a tmpfs of one page (4 KiB, less than any PDF file we
// write, whichever font the desktop gives) mounted on a folder for one test, and
// unmounted after it; Tmpfs::kNoNewFile holds no file at all. Mounting needs root; where it
// fails, Reason() says why.

#include <QDir>
#include <QProcess>
#include <QString>

class Tmpfs {
public:
    static constexpr const char* kNoNewFile = "size=4k,nr_inodes=1"; // its folder is the one

    explicit Tmpfs(const QString& folder, const QString& options = "size=4k") : m_folder(folder) {
        QDir().mkpath(folder);
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", options, "tmpfs", folder});
        m_mounted = mount.waitForFinished(30000) && mount.exitCode() == 0;
        if (!m_mounted)
            m_reason = "cannot mount a tmpfs on " + folder + " (needs root): " +
                       QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
    }
    ~Tmpfs() {
        if (m_mounted)
            QProcess::execute("umount", {m_folder});
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;

    bool Mounted() const { return m_mounted; }
    const QString& Reason() const { return m_reason; }

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_reason;
};
