// The settings file and the windowless switches: the file is written once at exit, a file that
// cannot be written is reported in one line, and Register and Unregister run as programs with
// no display, ending with the status of what they did, their names folded as ASCII in any
// locale. Also the layer's --help and --screenshot as this program's switches meet them.

#include "MavrixTestSupport.h"
#include "ProgramRun.h"
#include "WriteCounter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <clocale>
#include <csignal>

namespace {

class SettingsRunTest : public MavrixTest {
protected:
    QString SettingsFile() const {
        return m_config.filePath("Local AppWizard-Generated Applications/Mavrix.conf");
    }
    void WriteSettings(const QByteArray& text) const {
        QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_config;
    QTemporaryDir m_files;
};

TEST_F(SettingsRunTest, AreReadOnceAndWrittenOnceAtExit) {
    const QString settings =
        QSettings("Local AppWizard-Generated Applications", "Mavrix").fileName();
    QDir().mkpath(QFileInfo(settings).absolutePath());
    Start();
    for (const char* name : {"1", "2", "3", "4"})
        theApp.AddToRecentFileList(m_files.filePath(name).toUtf8().constData());
    theApp.m_nNumPreviewPages = 2;
    const WriteCounter counter(settings);
    EXPECT_EQ(theApp.ExitInstance(), 0);
    EXPECT_EQ(counter.Writes(), 1);
    EXPECT_EQ(QSettings(settings, QSettings::IniFormat).value("Recent File List/File4"),
              m_files.filePath("1"));
}

// What stands where the settings file should be, and the one line a run says of it. Only a
// regular file is read or written: a pipe would hold up the start, and a folder, a pipe or a
// device is no place for them. A folder where the file's folder should be lets nobody write
// it, root included.
struct SettingsInTheWay {
    const char* name;
    bool (*make)(const QString& file); // whether it could make it
    const char* line;                  // its %1 is the settings file
};

const SettingsInTheWay kSettingsInTheWay[] = {
    {"a folder where its folder should be",
     [](const QString& file) {
         return QFile(QFileInfo(file).absolutePath()).open(QIODevice::WriteOnly);
     },
     "mavrix: cannot write the settings to %1"},
    {"a folder", [](const QString& file) { return QDir().mkpath(file); },
     "mavrix: the settings file %1 is not a regular file: it is neither read nor written, and "
     "the defaults are used"},
    {"a pipe that nobody writes",
     [](const QString& file) {
         return QDir().mkpath(QFileInfo(file).absolutePath()) &&
                ::mkfifo(QFile::encodeName(file).constData(), 0600) == 0;
     },
     "mavrix: the settings file %1 is not a regular file: it is neither read nor written, and "
     "the defaults are used"},
};

TEST_F(SettingsRunTest, ThatCannotBeReadOrWrittenAreReportedInOneLine) {
    ASSERT_TRUE(QFile(m_files.filePath("doc.txt")).open(QIODevice::WriteOnly));
    for (const SettingsInTheWay& row : kSettingsInTheWay) {
        QTemporaryDir config;
        const QString file = config.filePath("Local AppWizard-Generated Applications/Mavrix.conf");
        ASSERT_TRUE(row.make(file)) << row.name;
        const ProgramRun run =
            RunMavrix({m_files.filePath("doc.txt"), "--screenshot", m_files.filePath("w.png")},
                      config.path());
        EXPECT_EQ(run.exitCode, 0) << row.name << ": " << run.standardError.toStdString();
        EXPECT_EQ(run.ErrorLines(), QStringList{QString(row.line).arg(file)}) << row.name;
        EXPECT_FALSE(QFile::exists(file + ".writing")) << row.name;
    }
}

// A file size limit (ulimit -f) that the settings file goes past: the write that meets it says
// so in one line, the run ends as it would have, and the file is as it was, nothing beside it.
// Without a word the file used to be cut at the limit, or the run ended by SIGXFSZ.
TEST_F(SettingsRunTest, PastTheFileSizeLimitAreNotWrittenAndTheOldFileStays) {
    ASSERT_TRUE(QFile(m_files.filePath("doc.txt")).open(QIODevice::WriteOnly));
    const QByteArray before = "[Other]\nkept=" + QByteArray(200000, 'k') + "\n";
    WriteSettings(before);
    const ProgramRun run =
        RunMavrix({m_files.filePath("doc.txt"), "--screenshot", m_files.filePath("w.png")},
                  m_config.path(), nullptr, 100000);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.ErrorLines(), QStringList{"mavrix: cannot write the settings to " +
                                            SettingsFile() + ": File too large"});
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(QFileInfo(SettingsFile()).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Mavrix.conf"});
}

// An instance that holds the lock beside the settings file, stopped while it writes them (Ctrl+Z,
// a home folder on a server gone quiet): another one's exit waits for it a few seconds only,
// writes nothing and says so, and leaves the lock to its owner.
TEST_F(SettingsRunTest, HeldLockIsWaitedForAFewSecondsOnly) {
    ASSERT_TRUE(QFile(m_files.filePath("doc.txt")).open(QIODevice::WriteOnly));
    QProcess owner;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", m_config.path());
    owner.setProcessEnvironment(environment);
    owner.start(MAVRIX_PROGRAM, {});
    ASSERT_TRUE(owner.waitForStarted());
    ::kill(static_cast<pid_t>(owner.processId()), SIGSTOP);
    // The lock as its owner writes it: process, program, host.
    QDir().mkpath(QFileInfo(SettingsFile()).absolutePath());
    QFile lock(SettingsFile() + ".writing");
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(owner.processId()) + "\nmavrix\n\n");
    lock.close();

    QElapsedTimer clock;
    clock.start();
    const ProgramRun run = RunMavrix(
        {m_files.filePath("doc.txt"), "--screenshot", m_files.filePath("w.png")}, m_config.path());
    const qint64 waited = clock.elapsed();
    ::kill(static_cast<pid_t>(owner.processId()), SIGKILL);
    ::kill(static_cast<pid_t>(owner.processId()), SIGCONT);
    owner.waitForFinished();

    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_LT(waited, 20000);
    EXPECT_EQ(run.ErrorLines(),
              QStringList{"mavrix: the settings were not written to " + SettingsFile() +
                          ": another instance has been writing them for 5 seconds"});
    EXPECT_FALSE(QFile::exists(SettingsFile()));
    EXPECT_TRUE(QFile::exists(SettingsFile() + ".writing"));
}

struct WindowlessRun {
    QStringList arguments;
    bool settingsThere; // before the run
    bool settingsUnerasable;
    int exitCode;
    const char* message;          // the one line after "mavrix: ", or null for none
    bool settingsLeft;            // after the run
    const char* locale = nullptr; // LC_ALL for the run, or the test's own
};

bool IsInstalled(const char* locale) {
    const locale_t opened = newlocale(LC_ALL_MASK, locale, nullptr);
    if (opened)
        freelocale(opened);
    return opened != nullptr;
}

void PrintTo(const WindowlessRun& row, std::ostream* out) {
    *out << row.arguments.join(' ').toStdString()
         << (row.settingsUnerasable ? ", settings that cannot be removed"
             : row.settingsThere    ? ", with settings"
                                    : ", no settings")
         << (row.locale ? std::string(" in ") + row.locale : std::string());
}

class WindowlessRunTest : public SettingsRunTest,
                          public testing::WithParamInterface<WindowlessRun> {};

TEST_P(WindowlessRunTest, NeedsNoDisplayAndEndsWithItsStatus) {
    const WindowlessRun& row = GetParam();
    if (row.locale && !IsInstalled(row.locale))
        GTEST_SKIP() << "the locale " << row.locale << " is not installed";
    if (row.settingsThere)
        WriteSettings("[Recent%20File%20List]\nFile1=/tmp/a.txt\n");
    if (row.settingsUnerasable) {
        ASSERT_TRUE(QDir().mkpath(SettingsFile() + "/kept"));
    }
    const ProgramRun run = RunMavrix(row.arguments, m_config.path(), row.locale);
    EXPECT_EQ(run.exitCode, row.exitCode) << run.standardError.toStdString();
    QStringList expected;
    // A folder that cannot be removed cannot be read either, which the start says.
    if (row.settingsUnerasable)
        expected << "mavrix: the settings file " + SettingsFile() +
                        " is not a regular file: it is neither read nor written, and the "
                        "defaults are used";
    if (row.message)
        expected << QString("mavrix: ") + row.message;
    EXPECT_EQ(run.ErrorLines(), expected) << run.standardError.toStdString();
    EXPECT_EQ(QFileInfo::exists(SettingsFile()), row.settingsLeft);
}

constexpr const char* kRemoved =
    "System registry entries have been removed and the INI file (if any) was deleted.";
constexpr const char* kNotRemoved =
    "Not all of the system registry entries (or INI file) were removed.";

INSTANTIATE_TEST_SUITE_P(
    Rows, WindowlessRunTest,
    testing::Values(WindowlessRun{{"-Register"}, false, false, 0, nullptr, false},
                    WindowlessRun{{"/Regserver"}, true, false, 0, nullptr, true},
                    WindowlessRun{{"-Unregister"}, true, false, 0, kRemoved, false},
                    WindowlessRun{{"/Unregserver"}, false, false, 0, kRemoved, false},
                    WindowlessRun{{"-Unregister"}, false, true, 1, kNotRemoved, true},
                    WindowlessRun{{"-Unregister", "-Embedding"}, false, true, 1, nullptr, true},
                    WindowlessRun{{"-Register", "--screenshot", "s.png"},
                                  false,
                                  false,
                                  2,
                                  "--screenshot needs a run that shows a window",
                                  false},
                    // Switches fold their case as ASCII does, even where "I" is no capital "i".
                    WindowlessRun{{"-UNREGISTER"}, true, false, 0, kRemoved, false, "tr_TR.UTF-8"},
                    WindowlessRun{{"/UNREGISTER"}, true, false, 0, kRemoved, false, "tr_TR.UTF-8"},
                    WindowlessRun{{"/REGISTER"}, true, false, 0, nullptr, true, "tr_TR.UTF-8"},
                    WindowlessRun{{"-UNREGSERVER"}, true, false, 0, kRemoved, false, "az_AZ.UTF-8"},
                    WindowlessRun{{"/REGSERVER"}, false, false, 0, nullptr, false, "az_AZ.UTF-8"}),
    [](const auto& row) { return "Row" + std::to_string(row.index); });

TEST_F(SettingsRunTest, HelpLinesFitEightyColumnsWithoutTrailingSpaces) {
    const ProgramRun run = RunMavrix({"--help"}, m_config.path());
    ASSERT_EQ(run.exitCode, 0);
    const QStringList lines = run.standardOutput.split('\n');
    ASSERT_GT(lines.size(), 3);
    for (const QString& line : lines) {
        EXPECT_LE(line.size(), 80) << line.toStdString();
        EXPECT_FALSE(line.endsWith(' ')) << line.toStdString();
    }
}

} // namespace
