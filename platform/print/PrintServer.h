#pragma once
// Internal: one conversation with the print server (CUPS), every wait in it bounded. libcups's
// own calls wait minutes for a server that is stopped or whose packets are dropped; here such a
// server ends the conversation after WaitSeconds() of silence and is reported as silent, told
// apart from there being no server at all. Whether a job was made is the server's answer to
// the request that made it: the job's number, or the server's reason. A conversation runs on
// one thread (libcups keeps its last error per thread); Cut, from any other, ends it at once.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <initializer_list>
#include <mutex>
#include <utility>
#include <vector>

struct CupsLibrary;
typedef struct _http_s http_t;
typedef struct _ipp_s ipp_t;

class PrintServer {
public:
    enum class State {
        Answering, // connected; each call below may still turn it Silent
        None,      // no server to reach: nothing listens, or libcups is missing
        Silent,    // it did not answer within WaitSeconds()
        Cut,       // Cut ended the conversation
    };
    using Options = std::vector<std::pair<QByteArray, QByteArray>>;

    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // About 30 s; the environment variable PRINT_SERVER_WAIT may shorten it (whole seconds).
    static int WaitSeconds();
    // The server as libcups is told to reach it: a host name or a socket's path.
    static QString Name();
    // Qt's print support asks the server on this thread's default connection of libcups, whose
    // waits last a minute or more; they are held to WaitSeconds() too. Before Qt is asked.
    static void BoundDefaultConnection();

    void Connect(); // waits at most WaitSeconds(); then GetState() says how it went
    void Cut();     // from any thread: the conversation's waits end now, and it fails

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
        QByteArray media;    // its default paper as IPP names it ("na_letter_8.5x11in"), or empty
    };
    Queue FindQueue(const QString& name);

    // Sends the PDF read from descriptor as one job; its number, or 0 with Failure() saying why.
    // A job made whose document did not all arrive is cancelled. When the document went and no
    // answer came, UnconfirmedJob() is its number: it may print.
    int Submit(const QString& queue, const QString& title, const Options& options, int descriptor);
    const QString& Failure() const { return m_failure; }
    int UnconfirmedJob() const { return m_unconfirmedJob; }

private:
    static int OnTimeout(http_t* http, void* server);
    static int StopWaiting(http_t* http, void* unused);
    bool Failed(); // after a request: the server gave an error, or went silent
    int CreateJob(const QByteArray& queue, const QByteArray& title, const Options& options);
    QString StateMessage(const QByteArray& queue);
    ipp_t* AskQueue(const QByteArray& queue, std::initializer_list<const char*> attributes);
    void CancelEmptyJob(const QByteArray& queue, const QByteArray& title, int job);
    int FindEmptyJob(const QByteArray& queue, const QByteArray& title);
    QString SendDocument(int descriptor, bool& sentAll);

    const CupsLibrary* m_cups;
    std::mutex m_httpMutex; // m_http, between the conversation and Cut
    http_t* m_http = nullptr;
    std::atomic<State> m_state = State::None;
    std::atomic<bool> m_cut = false;
    int m_connectCancel = 0; // libcups's own flag, which it reads while it connects
    int m_waitSeconds;
    QString m_failure;
    int m_unconfirmedJob = 0;
};
