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

// settings: variables set for this run only, as NAME=VALUE.
inline ProgramRun RunMavrix(const QStringList& arguments, const QString& directory,
                            const QStringList& settings = {}) {
    QProcess program;
    program.setWorkingDirectory(directory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    program.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    program.start(MAVRIX_PROGRAM, arguments);
    ProgramRun run;
    run.ended = program.waitForFinished(60000);
    run.seconds = clock.elapsed() / 1000;
    if (!run.ended) {
        program.kill();
        program.waitForFinished();
    }
    run.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.standardError = QString::fromUtf8(program.readAllStandardError());
    return run;
}
