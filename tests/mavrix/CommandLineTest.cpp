// The command line: switches with "-" always, with "/" only for the listed keywords (anything
// else that begins with "/" is an absolute path), and what each asks start-up to do.

#include "MavrixTestSupport.h"

#include "app/CCommandLineInfo.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

namespace {

using Shell = CCommandLineInfo::ShellCommand;

// Each row pairs the program's arguments with what CCommandLineInfo must hold once they are
// parsed. ParsesLikeTheTable hands the arguments over through theApp and compares all six results,
// so a row that leaves out the last four fields still checks that they stay false or empty. The
// StartUpTest cases further down run start-up itself, and then look at the window, the exit code,
// the message and the settings file.
struct CommandLine {
    std::vector<CString> arguments;
    Shell command;
    const char* fileName;
    bool embedded = false;
    const char* printer = "";
    const char* driver = "";
    const char* port = "";
};

// Names a row by its arguments in ctest's listing.
void PrintTo(const CommandLine& line, std::ostream* out) {
    // The loop below writes nothing for an empty list, so that row needs words of its own.
    if (line.arguments.empty())
        *out << "no arguments";
    // The quotes keep an empty argument visible: {"", "a.txt"} prints as "" "a.txt".
    for (const CString& argument : line.arguments)
        *out << '"' << argument.str() << "\" ";
}

class CommandLineTest : public testing::TestWithParam<CommandLine> {};

TEST_P(CommandLineTest, ParsesLikeTheTable) {
    const CommandLine& line = GetParam();
    // ParseCommandLine is given only info, so the row's arguments reach it through theApp. That
    // object is shared by the tests, and each row replaces the list the row before it left.
    theApp.m_arguments = line.arguments;
    CCommandLineInfo info;
    theApp.ParseCommandLine(info);
    EXPECT_EQ(info.m_nShellCommand, line.command);
    EXPECT_EQ(info.m_strFileName, line.fileName);
    // Comparing with FALSE turns any non-zero value into true before it meets the row's bool.
    EXPECT_EQ(info.m_bRunEmbedded != FALSE, line.embedded);
    EXPECT_EQ(info.m_strPrinterName, line.printer);
    EXPECT_EQ(info.m_strDriverName, line.driver);
    EXPECT_EQ(info.m_strPortName, line.port);
}

// The first argument that is no switch becomes the file name. It turns FileNew into FileOpen but
// leaves a print command alone: "/p", "a.txt" stays FilePrint. Only after "/pt" do the next three
// fill printer, driver and port; otherwise a second name is dropped. Case counts for p and dde but
// not for the register words: "/P" is taken as a path, so "a.txt" after it is ignored, while "-P"
// is an unknown switch that is skipped, so "a.txt" is the file.
INSTANTIATE_TEST_SUITE_P(
    Switches, CommandLineTest,
    testing::Values(CommandLine{{}, Shell::FileNew, ""},
                    CommandLine{{"notes.txt"}, Shell::FileOpen, "notes.txt"},
                    CommandLine{{"/home/u/notes.txt"}, Shell::FileOpen, "/home/u/notes.txt"},
                    CommandLine{{"a.txt", "b.txt"}, Shell::FileOpen, "a.txt"},
                    CommandLine{{"/p", "a.txt"}, Shell::FilePrint, "a.txt"},
                    CommandLine{{"-p", "a.txt"}, Shell::FilePrint, "a.txt"},
                    CommandLine{{"/P", "a.txt"}, Shell::FileOpen, "/P"},
                    CommandLine{{"-P", "a.txt"}, Shell::FileOpen, "a.txt"},
                    CommandLine{{"/pt", "a.txt", "Office", "pdf", "lp0"},
                                Shell::FilePrintTo,
                                "a.txt",
                                false,
                                "Office",
                                "pdf",
                                "lp0"},
                    CommandLine{{"/dde"}, Shell::FileDDE, ""},
                    CommandLine{{"/DDE"}, Shell::FileOpen, "/DDE"},
                    CommandLine{{"/Register"}, Shell::AppRegister, ""},
                    CommandLine{{"-REGSERVER"}, Shell::AppRegister, ""},
                    CommandLine{{"/unregister"}, Shell::AppUnregister, ""},
                    CommandLine{{"-Unregserver"}, Shell::AppUnregister, ""},
                    CommandLine{{"/Embedding"}, Shell::FileNew, "", true},
                    CommandLine{{"-automation"}, Shell::FileNew, ""},
                    CommandLine{{"/Embedding", "/tmp/x"}, Shell::FileOpen, "/tmp/x", true},
                    CommandLine{{"-unknown", "a.txt"}, Shell::FileOpen, "a.txt"},
                    // Empty arguments keep their places.
                    CommandLine{{"", "a.txt"}, Shell::FileOpen, ""},
                    CommandLine{{"/p", "", "a.txt"}, Shell::FilePrint, ""},
                    CommandLine{{"/pt", "a.txt", "PDF", "", "out.pdf"},
                                Shell::FilePrintTo,
                                "a.txt",
                                false,
                                "PDF",
                                "",
                                "out.pdf"},
                    CommandLine{{"/pt", "a.txt", "", "", "LPT1:"},
                                Shell::FilePrintTo,
                                "a.txt",
                                false,
                                "",
                                "",
                                "LPT1:"}),
    [](const auto& param) { return "Line" + std::to_string(param.index); });

class StartUpTest : public MavrixTest {
protected:
    static QString SettingsFile() {
        // The names match the registry key and application name that the Unregister test sets, so
        // the path is the one theApp writes to. The temporary is asked only for its path and
        // stores nothing.
        return QSettings("Local AppWizard-Generated Applications", "Mavrix").fileName();
    }
};

TEST_F(StartUpTest, FileThatCannotBeOpenedEndsStartUpWithTheLayersMessage) {
    QString message;
    // Has to come before Start, since the message appears while Start runs; message is filled in
    // then, by reference.
    ReadNextMessage(message);
    EXPECT_EQ(Start({"/no/such/file.txt"}), nullptr);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_TRUE(message.startsWith("Cannot open the file \"/no/such/file.txt\""))
        << message.toStdString();
    EXPECT_NE(theApp.m_exitCode, 0);
}

TEST_F(StartUpTest, RegisterEndsAtOnceAndSavesNoSettings) {
    EXPECT_EQ(Start({"/Register"}), nullptr);
    // Gives ExitInstance something it could save; without an entry, a missing settings file would
    // prove little.
    theApp.AddToRecentFileList("/tmp/a.txt");
    theApp.ExitInstance();
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
}

TEST_F(StartUpTest, UnregisterRemovesTheSettingsAndTheirFolderAndSaysSo) {
    // Start has not run yet, so the names that decide where the settings go are set by hand.
    theApp.m_pszAppName = "Mavrix";
    theApp.SetRegistryKey("Local AppWizard-Generated Applications");
    theApp.WriteProfileString("Recent File List", "File1", "/tmp/a.txt");
    theApp.WriteProfileInt("Settings", "PreviewPages", 2);
    // The settings must be on disk first, or the checks for their removal would pass with nothing
    // removed.
    ASSERT_TRUE(theApp.FlushProfile());
    ASSERT_TRUE(QFileInfo::exists(SettingsFile()));

    // Unregister shows no window: its message is a line on standard error.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start({"/Unregister"}), nullptr);
    // The line begins with a bare colon here; a run of the program itself has "mavrix" in front of
    // it.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              ": System registry entries have been removed and the INI file (if any) was "
              "deleted.\n");
    EXPECT_EQ(theApp.m_exitCode, 0);
    // Leaving the program must not write the settings back after they were removed.
    theApp.ExitInstance();
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(SettingsFile()).absolutePath()));
}

TEST_F(StartUpTest, PreviewPagesAreReadAtStartAndWrittenOnlyWhenNotZero) {
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(theApp.m_nNumPreviewPages, 0);
    theApp.ExitInstance();
    // A settings file that does not exist contains no key either, so this holds whether or not
    // ExitInstance wrote one.
    EXPECT_FALSE(QSettings(SettingsFile(), QSettings::IniFormat).contains("Settings/PreviewPages"));
    theApp.m_nNumPreviewPages = 3;
    theApp.ExitInstance();
    EXPECT_EQ(QSettings(SettingsFile(), QSettings::IniFormat).value("Settings/PreviewPages"), 3);
}

} // namespace
