#include "print/PrintServer.h"

#include "object/QtText.h"
#include "print/CupsLibrary.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kServerWaitSeconds = 30;
constexpr size_t kChunkSize = 64 * 1024;
// To take away a job left empty, after the conversation itself ended without an answer.
constexpr int kCleanUpSeconds = 2;

// Why nothing answered at the server's address. libcups closes what it tried before it
// returns, which leaves errno at EBADF; a socket's path is then asked again, directly. 0 when
// the reason is not known.
int RefusalOf(const char* server, int error) {
    if (error != EBADF)
        return error;
    sockaddr_un address{};
    if (!server || server[0] != '/' || std::strlen(server) >= sizeof address.sun_path)
        return 0;
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, server);
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return 0;
    const int refused =
        ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0
                                                                                           : errno;
    ::close(probe);
    return refused;
}

// Trailing full stops go so that the reason fits into a sentence with its own: "Not allowed.."
// becomes "Not allowed".
QString ServerReason(const CupsLibrary& cups) {
    QString reason = QString::fromUtf8(cups.lastErrorString()).trimmed();
    while (reason.endsWith('.'))
        reason.chop(1);
    return reason;
}

// A queue's address as the server takes it: its name percent-encoded, as lp sends it, so that
// any name lpadmin accepts ("bür", "a%41b") reaches that queue.
struct QueueAddress {
    QByteArray uri;      // ipp://localhost:631/printers/b%C3%BCr
    QByteArray resource; // /printers/b%C3%BCr
};

QueueAddress AddressOf(const CupsLibrary& cups, const QByteArray& queue) {
    char uri[HTTP_MAX_URI];
    if (cups.assembleUri(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                         cups.port(), "/printers/%s", queue.constData()) != HTTP_URI_STATUS_OK)
        return {};
    const QByteArray whole(uri);
    const qsizetype path = whole.indexOf('/', whole.indexOf("://") + 3);
    return {whole, path < 0 ? QByteArray("/") : whole.mid(path)};
}

} // namespace

// The variable can only shorten the wait: "5" gives 5, while "45", "0", "-3" and text that atoi
// reads as 0 all give 30.
int PrintServer::WaitSeconds() {
    const char* text = std::getenv("PRINT_SERVER_WAIT");
    const int asked = text ? std::atoi(text) : 0;
    return asked > 0 && asked < kServerWaitSeconds ? asked : kServerWaitSeconds;
}

QString PrintServer::Name() {
    const CupsLibrary* cups = Cups();
    return cups ? QString::fromLocal8Bit(cups->server()) : QString();
}

void PrintServer::BoundDefaultConnection() {
    const CupsLibrary* cups = Cups();
    if (!cups || !cups->defaultConnection)
        return;
    if (http_t* http = cups->defaultConnection())
        cups->setTimeout(http, WaitSeconds(), &PrintServer::StopWaiting, nullptr);
}

// Nothing more is waited for on that connection; the call that waited fails.
int PrintServer::StopWaiting(http_t*, void*) {
    return 0;
}

PrintServer::PrintServer() : m_cups(Cups()), m_waitSeconds(WaitSeconds()) {}

PrintServer::~PrintServer() {
    if (m_http)
        m_cups->close(m_http);
}

void PrintServer::Connect() {
    if (!m_cups || m_http)
        return;
    QElapsedTimer waited;
    waited.start();
    http_t* http = m_cups->connect(m_cups->server(), m_cups->port(), nullptr, AF_UNSPEC,
                                   m_cups->encryption(), 1, m_waitSeconds * 1000, &m_connectCancel);
    if (!http) {
        // A server that refuses or is not there says so at once; one that drops what it is
        // sent says nothing until the wait is over.
        const int error = errno;
        const bool timedOut = error == ETIMEDOUT || waited.elapsed() >= m_waitSeconds * 1000;
        m_state = m_cut ? State::Cut : timedOut ? State::Silent : State::None;
        const int reason = m_state == State::None ? RefusalOf(m_cups->server(), error) : error;
        m_failure = reason ? SystemErrorText(reason) : QString();
        return;
    }
    m_cups->setTimeout(http, m_waitSeconds, &PrintServer::OnTimeout, this);
    const std::lock_guard lock(m_httpMutex);
    m_http = http;
    m_state = State::Answering;
    if (m_cut) {
        m_state = State::Cut;
        m_cups->shutdown(m_http);
    }
}

// The socket is shut, so that whatever libcups waits for on it ends now.
void PrintServer::Cut() {
    m_cut = true;
    std::atomic_ref<int>{m_connectCancel}.store(1);
    const std::lock_guard lock(m_httpMutex);
    State answering = State::Answering;
    m_state.compare_exchange_strong(answering, State::Cut);
    if (m_http)
        m_cups->shutdown(m_http);
}

// libcups asks whether to go on waiting; it does not, and the connection is cut so that no
// retry of libcups's waits again.
int PrintServer::OnTimeout(http_t* http, void* server) {
    auto* self = static_cast<PrintServer*>(server);
    State answering = State::Answering;
    self->m_state.compare_exchange_strong(answering, State::Silent);
    self->m_cups->shutdown(http);
    return 0;
}

// Reads the status of the latest request, so call it before another request replaces that status.
// Silence counts as failure but leaves m_failure alone; the state tells that case.
bool PrintServer::Failed() {
    if (m_state != State::Answering)
        return true;
    if (m_cups->lastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return false;
    m_failure = ServerReason(*m_cups);
    return true;
}

// Asked of the server itself, so that its reason is what a refusal reports.
int PrintServer::CreateJob(const QByteArray& queue, const QByteArray& title,
                           const Options& options) {
    const QueueAddress address = AddressOf(*m_cups, queue);
    ipp_t* request = m_cups->newRequest(IPP_OP_CREATE_JOB);
    m_cups->addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      address.uri.constData());
    m_cups->addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      m_cups->user());
    m_cups->addString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                      title.constData());
    cups_option_t* cupsOptions = nullptr;
    int count = 0;
    for (const auto& [name, value] : options)
        count = m_cups->addOption(name.constData(), value.constData(), count, &cupsOptions);
    m_cups->encodeOptions(request, count, cupsOptions, IPP_TAG_OPERATION);
    m_cups->encodeOptions(request, count, cupsOptions, IPP_TAG_JOB);
    m_cups->freeOptions(count, cupsOptions);
    ipp_t* response = m_cups->doRequest(m_http, request, address.resource.constData());
    int job = 0;
    if (!Failed() && response) {
        if (ipp_attribute_t* id = m_cups->findAttribute(response, "job-id", IPP_TAG_INTEGER))
            job = m_cups->getInteger(id, 0);
    } else if (m_state == State::Answering &&
               m_cups->lastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
        const QString why = StateMessage(queue);
        if (!why.isEmpty())
            m_failure += QStringLiteral(": ") + why;
    }
    m_cups->deleteIpp(response);
    return job;
}

PrintServer::DefaultQueue PrintServer::FindDefaultQueue() {
    DefaultQueue queue;
    if (m_state != State::Answering)
        return queue;
    if (cups_dest_t* dest = m_cups->getNamedDest(m_http, nullptr, nullptr)) {
        queue.name = QString::fromUtf8(dest->name);
        m_cups->freeDests(1, dest);
        return queue;
    }
    // libcups tries the variables in this order, and takes PRINTER=lp for no choice at all.
    const char* named = std::getenv("LPDEST");
    if (!named || !*named) {
        named = std::getenv("PRINTER");
        if (named && std::string_view(named) == "lp")
            named = nullptr;
    }
    if (named && *named)
        queue.namedByVariable = QString::fromLocal8Bit(named);
    return queue;
}

PrintServer::Queue PrintServer::FindQueue(const QString& name) {
    Queue queue;
    if (m_state != State::Answering)
        return queue;
    ipp_t* response = AskQueue(name.toUtf8(), {"orientation-requested-default", "media-default"});
    queue.exists = !Failed() && response;
    if (queue.exists) {
        if (ipp_attribute_t* orientation =
                m_cups->findAttribute(response, "orientation-requested-default", IPP_TAG_ENUM))
            queue.orientation = m_cups->getInteger(orientation, 0);
        if (ipp_attribute_t* media = m_cups->findAttribute(response, "media-default", IPP_TAG_ZERO))
            queue.media = m_cups->getString(media, 0, nullptr);
    }
    m_cups->deleteIpp(response);
    return queue;
}

// The server's answer about a queue's attributes, null without one; the caller deletes it.
ipp_t* PrintServer::AskQueue(const QByteArray& queue,
                             std::initializer_list<const char*> attributes) {
    ipp_t* request = m_cups->newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    m_cups->addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      AddressOf(*m_cups, queue).uri.constData());
    m_cups->addStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       static_cast<int>(attributes.size()), nullptr, attributes.begin());
    return m_cups->doRequest(m_http, request, "/");
}

// Why a queue refuses jobs, as its administrator said (cupsreject -r); empty when unsaid.
QString PrintServer::StateMessage(const QByteArray& queue) {
    ipp_t* response = AskQueue(queue, {"printer-state-message"});
    QString message;
    if (m_state == State::Answering && response) {
        if (ipp_attribute_t* said =
                m_cups->findAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            message = QString::fromUtf8(m_cups->getString(said, 0, nullptr)).trimmed();
    }
    m_cups->deleteIpp(response);
    while (message.endsWith('.'))
        message.chop(1);
    return message;
}

int PrintServer::Submit(const QString& queue, const QString& title, const Options& options,
                        int descriptor) {
    if (m_state != State::Answering)
        return 0;
    m_failure.clear();
    m_unconfirmedJob = 0;
    const QByteArray name = queue.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const int job = CreateJob(name, jobTitle, options);
    if (job <= 0) {
        // Asked and not answered: the server may hold an empty job whose number never came.
        if (m_state != State::Answering && m_state != State::None)
            CancelEmptyJob(name, jobTitle, 0);
        return 0;
    }
    if (m_cups->startDocument(m_http, name.constData(), job, jobTitle.constData(), CUPS_FORMAT_PDF,
                              1) != HTTP_STATUS_CONTINUE) {
        Failed();
        CancelEmptyJob(name, jobTitle, job);
        return 0;
    }
    bool sentAll = false;
    const QString unread = SendDocument(descriptor, sentAll);
    // The server's answer to the document ends the request, even after a failed read.
    m_cups->finishDocument(m_http, name.constData());
    if (!unread.isEmpty() || Failed()) {
        if (!unread.isEmpty())
            m_failure = unread;
        // All of it went and no answer came: the job may well print, and printing again
        // would print it twice.
        if (sentAll && unread.isEmpty() && (m_state == State::Silent || m_state == State::Cut)) {
            m_unconfirmedJob = job;
            return 0;
        }
        CancelEmptyJob(name, jobTitle, job);
        return 0;
    }
    return job;
}

// The spooled file from its start; a reason when it could not all be read. sentAll tells
// whether the server took every byte.
QString PrintServer::SendDocument(int descriptor, bool& sentAll) {
    sentAll = false;
    if (::lseek(descriptor, 0, SEEK_SET) != 0)
        return SystemErrorText(errno);
    std::vector<char> chunk(kChunkSize);
    for (;;) {
        const ssize_t got = ::read(descriptor, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return SystemErrorText(errno);
        if (got == 0) {
            sentAll = true;
            return {};
        }
        if (m_cups->writeRequestData(m_http, chunk.data(), static_cast<size_t>(got)) !=
            HTTP_STATUS_CONTINUE)
            return {}; // the server's answer says why
    }
}

// A job left without its document goes: on this connection while it answers, else on a new one
// that waits less, since the user has waited once already. Job 0: the newest of this user's
// jobs on the queue with that title and nothing in it.
void PrintServer::CancelEmptyJob(const QByteArray& queue, const QByteArray& title, int job) {
    if (m_state == State::Answering) {
        if (job <= 0)
            job = FindEmptyJob(queue, title);
        if (job > 0)
            m_cups->cancelJob(m_http, queue.constData(), job, 0);
        return;
    }
    PrintServer other;
    other.m_waitSeconds = std::min(m_waitSeconds, kCleanUpSeconds);
    other.Connect();
    if (other.GetState() == State::Answering)
        other.CancelEmptyJob(queue, title, job);
}

int PrintServer::FindEmptyJob(const QByteArray& queue, const QByteArray& title) {
    cups_job_t* jobs = nullptr;
    const int count = m_cups->getJobs(m_http, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ACTIVE);
    int newest = 0;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].size == 0 && jobs[i].title && title == jobs[i].title)
            newest = std::max(newest, jobs[i].id);
    }
    m_cups->freeJobs(count, jobs);
    return newest;
}
