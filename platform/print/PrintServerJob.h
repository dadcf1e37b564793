#pragma once
// Internal: whether the print server (CUPS) made a job. Qt hands the pages to the server when
// its painter ends and drops the server's answer, so the job is looked for instead: the newest
// job of ours on the queue is noted before the pages go; afterwards the server must have
// answered Qt's request with success, and a newer job of that title must be on the queue.

#include <QByteArray>
#include <QString>

class PrintServerJob {
public:
    explicit PrintServerJob(const QString& queue); // before the pages go

    // After they went: true when the server made the job; otherwise Failure says why.
    bool Made(const QString& title);
    const QString& Failure() const { return m_failure; }

private:
    QByteArray m_queue;
    int m_newestBefore = 0;
    QString m_failure;
};
