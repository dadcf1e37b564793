#pragma once
// Counts the times a settings file is written while it lives, by its folder's events: each
// write makes the name appear anew, by a rename or by linking a finished unnamed file.

#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

#include <string>

class WriteCounter {
public:
    explicit WriteCounter(const QString& file)
        : m_name(QFileInfo(file).fileName().toStdString()),
          m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(m_descriptor, QFile::encodeName(QFileInfo(file).absolutePath()),
                          IN_CREATE | IN_MOVED_TO);
    }
    ~WriteCounter() { ::close(m_descriptor); }
    WriteCounter(const WriteCounter&) = delete;
    WriteCounter& operator=(const WriteCounter&) = delete;

    int Writes() const {
        int writes = 0;
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = ::read(m_descriptor, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && m_name == event->name)
                    ++writes;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return writes;
    }

private:
    std::string m_name;
    int m_descriptor;
};
