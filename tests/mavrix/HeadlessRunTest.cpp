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

#include <utility>
#include <vector>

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

// Displays nobody serves: Qt would abort the program (exit 134 and a core file); the program
// names what it tried in one line and ends with status 1, whatever Qt was to try.
struct DeadDisplay {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment; // empty value: unset
    const char* stderrText;
};

void PrintTo(const DeadDisplay& row, std::ostream* out) {
    *out << row.name;
}

class UnreachableDisplayTest : public testing::TestWithParam<DeadDisplay> {};

TEST_P(UnreachableDisplayTest, EndsWithOneLineNamingWhatWasTried) {
    if (QFile::exists("/tmp/.X11-unix/X87"))
        GTEST_SKIP() << "an X server serves display :87 here";
    QTemporaryDir runtime; // no compositor's socket in it
    QProcess mavrix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable :
         {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
        environment.remove(variable);
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    for (const auto& [variable, value] : GetParam().environment)
        environment.insert(variable, value);
    mavrix.setProcessEnvironment(environment);
    mavrix.setWorkingDirectory(runtime.path());
    mavrix.start(MAVRIX_PROGRAM, {});
    ASSERT_TRUE(mavrix.waitForFinished(kDeadlineMs));
    EXPECT_EQ(mavrix.exitStatus(), QProcess::NormalExit) << "Qt aborted the program";
    EXPECT_EQ(mavrix.exitCode(), 1);
    EXPECT_EQ(mavrix.readAllStandardError().toStdString(), GetParam().stderrText);
}

INSTANTIATE_TEST_SUITE_P(
    Mavrix, UnreachableDisplayTest,
    testing::Values(
        DeadDisplay{"X11",
                    {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":87"}},
                    "mavrix: cannot connect to the X display :87\n"},
        DeadDisplay{
            "X11ByDefault", {{"DISPLAY", ":87"}}, "mavrix: cannot connect to the X display :87\n"},
        DeadDisplay{"WaylandWithoutCompositor",
                    {{"QT_QPA_PLATFORM", "wayland"}},
                    "mavrix: cannot connect to the Wayland display wayland-0\n"},
        DeadDisplay{"WaylandSocketMissing",
                    {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "/nonexistent/wayland-5"}},
                    "mavrix: cannot connect to the Wayland display /nonexistent/wayland-5\n"},
        DeadDisplay{"WaylandThenDeadX",
                    {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":87"}},
                    "mavrix: cannot connect to the Wayland display wayland-0; cannot connect to "
                    "the X display :87\n"},
        DeadDisplay{"WaylandSessionWithDeadX",
                    {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":87"}},
                    "mavrix: cannot connect to the Wayland display wayland-0; cannot connect to "
                    "the X display :87\n"},
        DeadDisplay{"WaylandDisplaySetWithoutX",
                    {{"WAYLAND_DISPLAY", "wayland-7"}},
                    "mavrix: cannot connect to the Wayland display wayland-7; cannot connect to "
                    "the X display (DISPLAY is not set)\n"},
        DeadDisplay{"NoSuchPlugin",
                    {{"QT_QPA_PLATFORM", "nosuchplatform"}},
                    "mavrix: Qt has no platform plugin \"nosuchplatform\"\n"}),
    [](const testing::TestParamInfo<DeadDisplay>& row) { return row.param.name; });

// A picture needs no display, whatever DISPLAY names.
TEST(ScreenshotTest, NeedsNoDisplayEvenWhenDisplayNamesADeadOne) {
    QTemporaryDir dir;
    QProcess mavrix;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("DISPLAY", ":87");
    mavrix.setProcessEnvironment(environment);
    mavrix.setWorkingDirectory(dir.path());
    mavrix.start(MAVRIX_PROGRAM, {"--screenshot", dir.filePath("window.png")});
    ASSERT_TRUE(mavrix.waitForFinished(kDeadlineMs));
    EXPECT_EQ(mavrix.exitCode(), 0) << mavrix.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("window.png")));
}

} // namespace
