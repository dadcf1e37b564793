// Runs of the program itself where nobody can answer a message box (the offscreen platform, a
// screenshot) or where the display cannot be reached: each must end by itself, with the
// message as one line on standard error and the status the failure calls for. A run that
// waits on a box never ends; the wait below and the test's timeout catch that.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

constexpr int kDeadlineMs = 60000; // ample for a sanitizer build; a waiting run never ends

struct HeadlessRun {
    const char* name;
    QStringList arguments;  // "PNG" stands for a picture file in a fresh folder
    const char* stderrText; // standard error, in full
    int exitCode;
};

void PrintTo(const HeadlessRun& run, std::ostream* out) {
    *out << run.name;
}

class HeadlessRunTest : public testing::TestWithParam<HeadlessRun> {};

TEST_P(HeadlessRunTest, EndsWithTheMessageOnStandardError) {
    const HeadlessRun& run = GetParam();
    QTemporaryDir dir;
    const QString picture = dir.filePath("window.png");
    QStringList arguments = run.arguments;
    arguments.replaceInStrings("PNG", picture);

    QProcess mavrix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    mavrix.setProcessEnvironment(environment);
    mavrix.setWorkingDirectory(dir.path());
    mavrix.start(MAVRIX_PROGRAM, arguments);
    if (!mavrix.waitForFinished(kDeadlineMs)) {
        mavrix.kill();
        mavrix.waitForFinished();
        FAIL() << "the run did not end: it waits on something nobody can answer";
    }
    EXPECT_EQ(mavrix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(mavrix.exitCode(), run.exitCode);
    EXPECT_EQ(mavrix.readAllStandardError().toStdString(), run.stderrText);
    EXPECT_FALSE(QFile::exists(picture)) << "no picture of a run that failed";
}

INSTANTIATE_TEST_SUITE_P(
    Mavrix, HeadlessRunTest,
    testing::Values(
        HeadlessRun{"ScreenshotOfAMissingFile",
                    {"missing.txt", "--screenshot", "PNG"},
                    "mavrix: Cannot open the file \"missing.txt\": No such file or directory.\n",
                    1},
        HeadlessRun{"MissingFileOnTheOffscreenPlatform",
                    {"missing.txt"},
                    "mavrix: Cannot open the file \"missing.txt\": No such file or directory.\n",
                    1},
        // "/P" is no switch (the switches match in case): it names a file, which is missing.
        HeadlessRun{"ScreenshotOfAFileNamedLikeASwitch",
                    {"/P", "a.txt", "--screenshot", "PNG"},
                    "mavrix: Cannot open the file \"/P\": No such file or directory.\n",
                    1},
        HeadlessRun{"PrintingWithAScreenshotIsRefused",
                    {"-p", "missing.txt", "--screenshot", "PNG"},
                    "mavrix: --screenshot needs a run that shows a window\n",
                    2},
        HeadlessRun{"Unregister",
                    {"-Unregister"},
                    "mavrix: System registry entries have been removed and the INI file (if "
                    "any) was deleted.\n",
                    0}),
    [](const testing::TestParamInfo<HeadlessRun>& row) { return row.param.name; });

// An X display nobody serves: Qt's X11 plugin would abort the program; it says so in one line.
TEST(UnreachableDisplayTest, EndsWithOneLineNamingTheDisplay) {
    if (QFile::exists("/tmp/.X11-unix/X87"))
        GTEST_SKIP() << "an X server serves display :87 here";
    QProcess mavrix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("DISPLAY", ":87");
    mavrix.setProcessEnvironment(environment);
    mavrix.start(MAVRIX_PROGRAM, {});
    ASSERT_TRUE(mavrix.waitForFinished(kDeadlineMs));
    EXPECT_EQ(mavrix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(mavrix.exitCode(), 1);
    EXPECT_EQ(mavrix.readAllStandardError().toStdString(),
              "mavrix: cannot connect to the X display :87\n");
}

} // namespace
