#include "print/PrintServerJob.h"

#include <QCoreApplication>

#include <cups/cups.h>
#include <dlfcn.h>

#include <algorithm>
#include <optional>
#include <span>

namespace {

// libcups is opened when a job is checked, not at start: it brings some twenty libraries (TLS,
// Kerberos, Avahi) that a run which never prints should not load. Qt's print support opens the
// same library from its plugin, so both share the thread's last answer from the server.
struct CupsLibrary {
    decltype(&cupsGetJobs2) getJobs;
    decltype(&cupsFreeJobs) freeJobs;
    decltype(&cupsLastError) lastError;
    decltype(&cupsLastErrorString) lastErrorString;
};

template <typename Function> bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<CupsLibrary> OpenCups() {
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    CupsLibrary cups{};
    if (!library || !Find(library, "cupsGetJobs2", cups.getJobs) ||
        !Find(library, "cupsFreeJobs", cups.freeJobs) ||
        !Find(library, "cupsLastError", cups.lastError) ||
        !Find(library, "cupsLastErrorString", cups.lastErrorString))
        return std::nullopt;
    return cups; // stays open for the rest of the run, as Qt's plugin keeps it
}

const CupsLibrary* Cups() {
    static const std::optional<CupsLibrary> cups = OpenCups();
    return cups ? &*cups : nullptr;
}

// Our jobs on one queue, finished ones included; none when the server cannot be asked.
class QueueJobs {
public:
    QueueJobs(const CupsLibrary& cups, const QByteArray& queue)
        : m_cups(cups),
          m_count(std::max(0, cups.getJobs(CUPS_HTTP_DEFAULT, &m_jobs, queue.constData(), 1,
                                           CUPS_WHICHJOBS_ALL))) {}
    ~QueueJobs() { m_cups.freeJobs(m_count, m_jobs); }
    QueueJobs(const QueueJobs&) = delete;
    QueueJobs& operator=(const QueueJobs&) = delete;

    std::span<const cups_job_t> All() const { return {m_jobs, static_cast<size_t>(m_count)}; }

private:
    const CupsLibrary& m_cups;
    cups_job_t* m_jobs = nullptr;
    int m_count;
};

QString ServerMessage(const CupsLibrary& cups) {
    QString message = QString::fromUtf8(cups.lastErrorString()).trimmed();
    while (message.endsWith('.'))
        message.chop(1);
    return message;
}

} // namespace

PrintServerJob::PrintServerJob(const QString& queue) : m_queue(queue.toUtf8()) {
    if (const CupsLibrary* cups = Cups()) {
        const QueueJobs jobs(*cups, m_queue);
        for (const cups_job_t& job : jobs.All())
            m_newestBefore = std::max(m_newestBefore, job.id);
    }
}

bool PrintServerJob::Made(const QString& title) {
    const CupsLibrary* cups = Cups();
    if (!cups) {
        m_failure = QCoreApplication::translate(
            "PrintServerJob", "The print server's library (libcups.so.2) cannot be loaded");
        return false;
    }
    // Qt's request to print was the last one this thread made, so its answer is still there.
    if (cups->lastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        m_failure = ServerMessage(*cups);
        return false;
    }
    const QByteArray name = title.toUtf8();
    const QueueJobs jobs(*cups, m_queue);
    for (const cups_job_t& job : jobs.All()) {
        if (job.id > m_newestBefore && name == job.title)
            return true;
    }
    m_failure =
        cups->lastError() > IPP_STATUS_OK_EVENTS_COMPLETE ? ServerMessage(*cups) : QString();
    return false;
}
