#pragma once
// Mavrix run as a user starts it from a shell with no display: how it ended and what it said.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <sys/resource.h>

struct ProgramRun {
    int exitCode = -1; // -1 when it did not end by itself in time
    QString standardOutput;
    QString standardError;

    QStringList ErrorLines() const {
        return standardError.split('\n', Qt::SkipEmptyParts)
            .filter(QRegularExpression("^mavrix: "));
    }
};

// The environment of the test without any display.
inline QProcessEnvironment NoDisplayEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    return environment;
}

// The command (Mavrix, or a command that starts it) in that environment and folder, with the
// file size limit given in bytes, if any.
inline ProgramRun RunCommand(const QString& command, const QStringList& arguments,
                             const QProcessEnvironment& environment, const QString& folder = {},
                             rlim_t fileSizeLimit = RLIM_INFINITY) {
    QProcess program;
    program.setChildProcessModifier([fileSizeLimit] {
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(command, arguments);
    ProgramRun run;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    } else if (program.exitStatus() == QProcess::NormalExit) {
        run.exitCode = program.exitCode();
    }
    run.standardOutput = QString::fromUtf8(program.readAllStandardOutput());
    run.standardError = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// Mavrix with its settings under configHome, in the locale given or else the test's, and with
// the file size limit given, if any.
inline ProgramRun RunMavrix(const QStringList& arguments, const QString& configHome,
                            const char* locale = nullptr, rlim_t fileSizeLimit = RLIM_INFINITY) {
    QProcessEnvironment environment = NoDisplayEnvironment();
    environment.insert("XDG_CONFIG_HOME", configHome);
    if (locale)
        environment.insert("LC_ALL", locale);
    return RunCommand(MAVRIX_PROGRAM, arguments, environment, {}, fileSizeLimit);
}
