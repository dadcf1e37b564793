#pragma once
// Internal: while the message loop runs, every ending that lets the program run code saves the
// application's settings. SIGTERM, SIGHUP and SIGINT end the loop from inside it, so the run
// takes its normal way out (ExitInstance), and the process then ends by the same signal, with
// the status a shell expects (143, 129, 130); one that was ignored when the program started
// (nohup) stays ignored, and one held since the program's start (HeldEndingSignals) arrives
// once they are made. The session manager's end of session saves them at once. When the display
// connection breaks, Qt warns: the warning has the GUI thread save them (waiting for it a few
// seconds at most, when Qt warns on its Wayland thread), and the process ends with status 1 (exit
// under X11, _exit under Wayland, whatever Qt would do). Any other exit inside the loop saves them
// too. Of these endings the first saves them, to the end, and any other waits until it has.

#include <QObject>

#include <vector>

class CWinApp;
class QSocketNotifier;

class RunEndings : public QObject {
public:
    explicit RunEndings(CWinApp& app);
    ~RunEndings() override;
    RunEndings(const RunEndings&) = delete;
    RunEndings& operator=(const RunEndings&) = delete;

    // After the loop and ExitInstance: ends the process by the signal that ended the loop, if
    // one did; otherwise returns.
    void PassOnSignal();

private:
    void OnSignal();

    QSocketNotifier* m_notifier = nullptr;
    std::vector<int> m_handled; // the signals not ignored when the run began
    int m_signal = 0;
};
