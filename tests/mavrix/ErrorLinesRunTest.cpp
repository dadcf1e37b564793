// Every line Mavrix writes on standard error escapes the names in it: file names, a printer
// name, the display's name and the settings path with ESC, BEL, CR, a line end and markup in
// them reach the terminal as "\e", "\x07", "\r", "\n" and the markup as text, in one line.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <utility>

namespace {

const QByteArray kHostileLine = "\x1b]0;owned\x07\x1b[2J\r\nX<i>";
const QByteArray kEscaped = "\\e]0;owned\\x07\\e[2J\\r\\nX<i>";

struct ProgramRun {
    QByteArray standardError;
    int exitCode = -1;
};

// Mavrix with no display unless the row gives one, its settings under config, and what else
// the environment is to hold.
ProgramRun RunMavrix(const QList<QByteArray>& arguments, const QByteArray& configHome,
                     const QByteArray& display,
                     const QList<std::pair<QString, QByteArray>>& more = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("XDG_CONFIG_HOME", QFile::decodeName(configHome));
    if (!display.isEmpty())
        environment.insert("DISPLAY", QFile::decodeName(display));
    for (const auto& [name, value] : more)
        environment.insert(name, QFile::decodeName(value));
    program.setProcessEnvironment(environment);
    QStringList texts;
    for (const QByteArray& argument : arguments)
        texts << QFile::decodeName(argument);
    program.start(MAVRIX_PROGRAM, texts);
    ProgramRun run;
    if (program.waitForFinished(60000) && program.exitStatus() == QProcess::NormalExit)
        run.exitCode = program.exitCode();
    else
        program.kill();
    program.waitForFinished();
    run.standardError = program.readAllStandardError();
    return run;
}

struct Folder {
    QByteArray path; // the test's folder
    QByteArray config;
};

struct ErrorLine {
    const char* name;
    // What to run: the arguments, and the display and config home when they are not the usual.
    std::function<QList<QByteArray>(Folder&, QByteArray& display)> make;
    std::function<QByteArray(const Folder&)> line; // the line expected, without its end
};

void PrintTo(const ErrorLine& row, std::ostream* out) {
    *out << row.name;
}

class ErrorLinesRunTest : public testing::TestWithParam<ErrorLine> {};

TEST_P(ErrorLinesRunTest, EscapesTheNamesInItsOneLine) {
    const ErrorLine& row = GetParam();
    QTemporaryDir dir;
    Folder folder{QFile::encodeName(dir.path()), QFile::encodeName(dir.filePath("config"))};
    QByteArray display;
    const QList<QByteArray> arguments = row.make(folder, display);
    const ProgramRun run = RunMavrix(arguments, folder.config, display);
    QList<QByteArray> lines;
    for (const QByteArray& line : run.standardError.split('\n')) {
        if (line.startsWith("mavrix: "))
            lines << line;
    }
    EXPECT_EQ(lines, QList<QByteArray>{"mavrix: " + row.line(folder)}) << run.standardError.data();
    for (char control : {'\x1b', '\x07', '\r'})
        EXPECT_FALSE(run.standardError.contains(control)) << run.standardError.data();
}

void MakeFile(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.data();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ErrorLinesRunTest,
    testing::Values(
        ErrorLine{
            "ScreenshotThatCannotBeWritten",
            [](Folder& f, QByteArray&) {
                return QList<QByteArray>{"--screenshot", f.path + "/" + kHostileLine + "/w.png"};
            },
            [](const Folder& f) { return "cannot write " + f.path + "/" + kEscaped + "/w.png"; }},
        ErrorLine{"FileThatCannotBeOpened",
                  [](Folder& f, QByteArray&) {
                      return QList<QByteArray>{f.path + "/" + kHostileLine, "--screenshot",
                                               f.path + "/w.png"};
                  },
                  [](const Folder& f) {
                      return "Cannot open the file \"" + f.path + "/" + kEscaped +
                             "\": No such file or directory.";
                  }},
        ErrorLine{"PrinterThatIsNotThere",
                  [](Folder& f, QByteArray&) {
                      MakeFile(f.path + "/doc.txt");
                      return QList<QByteArray>{"-pt", f.path + "/doc.txt", kHostileLine, "driver",
                                               "port"};
                  },
                  [](const Folder&) {
                      return "There is no printer named \"" + kEscaped +
                             "\", so nothing was printed.";
                  }},
        ErrorLine{"DisplayThatCannotBeReached",
                  [](Folder&, QByteArray& display) {
                      display = ":99" + kHostileLine;
                      return QList<QByteArray>{};
                  },
                  [](const Folder&) { return "cannot connect to the X display :99" + kEscaped; }},
        ErrorLine{
            "SettingsThatCannotBeWritten",
            [](Folder& f, QByteArray&) {
                // A file where the settings' folder should be, under a hostile config home.
                f.config = f.path + "/" + kHostileLine;
                QDir().mkpath(QFile::decodeName(f.config));
                MakeFile(f.config + "/Local AppWizard-Generated Applications");
                MakeFile(f.path + "/doc.txt");
                return QList<QByteArray>{f.path + "/doc.txt", "--screenshot", f.path + "/w.png"};
            },
            [](const Folder& f) {
                return "cannot write the settings to " + f.path + "/" + kEscaped +
                       "/Local AppWizard-Generated Applications/Mavrix.conf";
            }}),
    [](const auto& row) { return std::string(row.param.name); });

// Qt's own lines go through the same writer: a frame buffer with an ESC in its name, which Qt
// names in its warning, reaches the terminal escaped.
TEST(QtLinesRunTest, EscapeWhatQtSays) {
    QTemporaryDir dir;
    const QByteArray device = QFile::encodeName(dir.path()) + "/fb\x1b[31mX";
    const ProgramRun run = RunMavrix({}, QFile::encodeName(dir.filePath("config")), {},
                                     {{"QT_QPA_PLATFORM", "linuxfb:fb=" + device}});
    EXPECT_EQ(run.exitCode, 1) << run.standardError.data();
    EXPECT_TRUE(
        run.standardError.contains("framebuffer " + QFile::encodeName(dir.path()) + "/fb\\e[31mX"))
        << run.standardError.data();
    EXPECT_FALSE(run.standardError.contains('\x1b')) << run.standardError.data();
}

// A display platform that cannot start, or starts with no screen, is one line and status 1,
// where Qt would write several and abort.
TEST(QtLinesRunTest, PlatformThatCannotStartIsOneLine) {
    QTemporaryDir dir;
    for (const QByteArray platform : {"linuxfb:fb=/nonexistent/fb0", "minimalegl"}) {
        const ProgramRun run = RunMavrix({}, QFile::encodeName(dir.filePath("config")), {},
                                         {{"QT_QPA_PLATFORM", platform}});
        EXPECT_EQ(run.exitCode, 1) << platform.data() << ": " << run.standardError.data();
        EXPECT_TRUE(run.standardError.startsWith("mavrix: the display platform " + platform +
                                                 " cannot start: "))
            << run.standardError.data();
        EXPECT_EQ(run.standardError.count('\n'), 1) << run.standardError.data();
    }
}

} // namespace
