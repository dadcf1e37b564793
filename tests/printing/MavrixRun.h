#pragma once
// Runs the Mavrix program as a user starts it from a shell without a display, and reads back
// its exit status and the lines it wrote on standard error.

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

struct ProgramRun {
    bool ended = false; // by itself, in time
    int exitCode = -1;
    qint64 seconds = 0; // how long it ran
    QString standardError;

    // The program's own messages: the lines that begin with "mavrix: ".
    QStringList Messages() const {
        return standardError.split('\n', Qt::SkipEmptyParts)
            .filter(QRegularExpression("^mavrix: "));
    }
};

// Runs program with arguments as RunMavrix runs Mavrix.
inline ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                             const QString& directory, const QStringList& settings) {
    QProcess process;
    process.setWorkingDirectory(directory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    ProgramRun run;
    run.ended = process.waitForFinished(60000);
    run.seconds = clock.elapsed() / 1000;
    if (!run.ended) {
        process.kill();
        process.waitForFinished();
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.standardError = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// settings: variables set for this run only, as NAME=VALUE.
inline ProgramRun RunMavrix(const QStringList& arguments, const QString& directory,
                            const QStringList& settings = {}) {
    return RunProgram(MAVRIX_PROGRAM, arguments, directory, settings);
}

// Arguments that are not UTF-8 cannot pass through QProcess, whose arguments are text: the
// shell makes them from words, such as "\"$(printf '\\377').pdf\"".
inline ProgramRun RunMavrixWithShellWords(const QString& words, const QString& directory,
                                          const QStringList& settings = {}) {
    return RunProgram("/bin/sh", {"-c", "exec \"$0\" " + words, MAVRIX_PROGRAM}, directory,
                      settings);
}
