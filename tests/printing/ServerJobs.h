#pragma once
// The private print server's jobs as the tests see them, asked through libcups, and its queues
// changed with lpadmin.

#include <cups/cups.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <vector>

struct ServerJob {
    int id = 0;
    QString title;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// The jobs of one queue, or of all queues when queue is empty.
inline std::vector<ServerJob> JobsOn(const QString& queue) {
    cups_job_t* jobs = nullptr;
    const QByteArray name = queue.toUtf8();
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs,
                                   queue.isEmpty() ? nullptr : name.data(), 0, CUPS_WHICHJOBS_ALL);
    std::vector<ServerJob> result;
    for (int i = 0; i < count; ++i)
        result.push_back({jobs[i].id, QString::fromUtf8(jobs[i].title), jobs[i].state});
    cupsFreeJobs(count, jobs);
    return result;
}

// The jobs made on queue since the job newestBefore, once there is one and they have all finished
// or stopped: a job whose filter failed stops its queue and would wait there forever.
inline std::vector<ServerJob> FinishedJobsAfter(const QString& queue, int newestBefore) {
    std::vector<ServerJob> made;
    (void)QTest::qWaitFor(
        [&] {
            made.clear();
            bool finished = true;
            for (const ServerJob& job : JobsOn(queue)) {
                if (job.id > newestBefore) {
                    made.push_back(job);
                    finished = finished && job.state >= IPP_JSTATE_STOPPED;
                }
            }
            return finished && !made.empty();
        },
        60000);
    return made;
}

inline int NewestJob(const QString& queue) {
    int newest = 0;
    for (const ServerJob& job : JobsOn(queue))
        newest = std::max(newest, job.id);
    return newest;
}

inline bool Lpadmin(const QStringList& arguments) {
    QProcess lpadmin;
    lpadmin.start("lpadmin", arguments);
    return lpadmin.waitForFinished(30000) && lpadmin.exitCode() == 0;
}

// An integer attribute of a job (such as "copies"); 0 when the job or attribute is not there.
inline int JobInteger(int job, const char* name) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 "ipp://localhost/");
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_INTEGER);
    const int value = attribute ? ippGetInteger(attribute, 0) : 0;
    ippDelete(response);
    return value;
}

// The document the server keeps of a job, in its spool.
inline QString SpooledDocument(int job) {
    return QString("%1/d%2-001")
        .arg(qEnvironmentVariable("CUPS_REQUEST_ROOT"))
        .arg(job, 5, 10, QChar('0'));
}

// A field that pdfinfo reads from the document the server keeps of a job, such as "Page size"
// ("612 x 792 pts (letter)") or "Pages"; empty when there is none.
inline QString SpooledDocumentInfo(int job, const QString& field) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {SpooledDocument(job)});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
        return {};
    for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed();
    }
    return {};
}
