#pragma once
// Internal: one conversation with the print server (CUPS), every wait in it bounded. libcups's
// own calls wait minutes for a server that is stopped or whose packets are dropped; here such a
// server ends the conversation after WaitSeconds() of silence and is reported as silent, told
// apart from there being no server at all. Whether a job was made is the server's answer to
// the request that made it: the job's number, or the server's reason.

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

struct CupsLibrary;
typedef struct _http_s http_t;

class PrintServer {
public:
    enum class State {
        Answering, // connected; each call below may still turn it Silent
        None,      // no server to reach: nothing listens, or libcups is missing
        Silent,    // it did not answer within WaitSeconds()
    };
    using Options = std::vector<std::pair<QByteArray, QByteArray>>;

    PrintServer(); // connects, waiting at most WaitSeconds()
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // About 30 s; the environment variable PRINT_SERVER_WAIT may shorten it (whole seconds).
    static int WaitSeconds();
    // The server as libcups is told to reach it: a host name or a socket's path.
    static QString Name();

    State GetState() const { return m_state; }
    // The user's default queue as lp finds it: the one LPDEST or PRINTER names, else the
    // lpoptions' or the server's default.
    struct DefaultQueue {
        QString name;            // empty when there is none
        QString namedByVariable; // what LPDEST or PRINTER named, when no queue has that name
    };
    DefaultQueue FindDefaultQueue();

    struct Queue {
        bool exists = false;
        int orientation = 0; // its default orientation-requested (3 to 6); 0 when it has none
    };
    Queue FindQueue(const QString& name);

    // Sends the PDF read from descriptor as one job; its number, or 0 with Failure() saying why.
    int Submit(const QString& queue, const QString& title, const Options& options, int descriptor);
    const QString& Failure() const { return m_failure; }

private:
    static int OnTimeout(http_t* http, void* server);
    bool Failed(); // after a request: the server gave an error, or went silent
    int CreateJob(const QByteArray& queue, const QByteArray& title, const Options& options);
    void Cancel(const QByteArray& queue, int job);
    QString SendDocument(int descriptor);

    const CupsLibrary* m_cups;
    http_t* m_http = nullptr;
    State m_state = State::None;
    QString m_failure;
};
