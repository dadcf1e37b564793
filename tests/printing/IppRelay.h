#pragma once
// A relay in front of the private print server (ipp_relay.py) that holds back the server's
// answer to one kind of request, "create-job", "send-document" or "qt-attributes" (Qt's own
// question about a queue), while the server does what was asked. Path() is its socket, to give
// programs as CUPS_SERVER.

#include <QProcess>
#include <QString>

class IppRelay {
public:
    IppRelay(const QString& socket, const QString& held) : m_socket(socket) {
        m_process.start(IPP_RELAY_PROGRAM, {socket, qEnvironmentVariable("CUPS_SERVER"), held});
        m_ready = m_process.waitForReadyRead(10000) && m_process.readLine().trimmed() == "ready";
    }
    ~IppRelay() {
        m_process.kill();
        m_process.waitForFinished();
    }
    IppRelay(const IppRelay&) = delete;
    IppRelay& operator=(const IppRelay&) = delete;

    bool Ready() const { return m_ready; }
    const QString& Path() const { return m_socket; }

private:
    QString m_socket;
    QProcess m_process;
    bool m_ready = false;
};
