#include "print/PrintServerJob.h"

#include <cups/cups.h>

#include <algorithm>
#include <span>

namespace {

// Our jobs on one queue, finished ones included; none when the server cannot be asked.
class QueueJobs {
public:
    explicit QueueJobs(const QByteArray& queue)
        : m_count(std::max(0, cupsGetJobs2(CUPS_HTTP_DEFAULT, &m_jobs, queue.constData(), 1,
                                           CUPS_WHICHJOBS_ALL))) {}
    ~QueueJobs() { cupsFreeJobs(m_count, m_jobs); }
    QueueJobs(const QueueJobs&) = delete;
    QueueJobs& operator=(const QueueJobs&) = delete;

    std::span<const cups_job_t> All() const { return {m_jobs, static_cast<size_t>(m_count)}; }

private:
    cups_job_t* m_jobs = nullptr;
    int m_count;
};

QString ServerMessage() {
    QString message = QString::fromUtf8(cupsLastErrorString()).trimmed();
    while (message.endsWith('.'))
        message.chop(1);
    return message;
}

} // namespace

PrintServerJob::PrintServerJob(const QString& queue) : m_queue(queue.toUtf8()) {
    const QueueJobs jobs(m_queue);
    for (const cups_job_t& job : jobs.All())
        m_newestBefore = std::max(m_newestBefore, job.id);
}

bool PrintServerJob::Made(const QString& title) {
    // Qt's request to print was the last one this thread made, so its answer is still there.
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        m_failure = ServerMessage();
        return false;
    }
    const QByteArray name = title.toUtf8();
    const QueueJobs jobs(m_queue);
    for (const cups_job_t& job : jobs.All()) {
        if (job.id > m_newestBefore && name == job.title)
            return true;
    }
    m_failure = cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE ? ServerMessage() : QString();
    return false;
}
