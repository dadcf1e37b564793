// Where the settings go when the environment does not say, by the XDG base directory rules:
// without HOME and XDG_CONFIG_HOME under the home folder of the password database, with a
// relative XDG_CONFIG_HOME under $HOME/.config, and never at the root of the file system.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <pwd.h>
#include <unistd.h>

namespace {

constexpr const char* kSettingsPath = "/.config/Local AppWizard-Generated Applications/Mavrix.conf";
constexpr uid_t kNobody = 65534;
constexpr uid_t kUnknown = 54321; // in no password database

// Readable by anyone, and the folder writable by the one given.
void ShareWith(const QTemporaryDir& folder, uid_t user) {
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                             QFileDevice::ExeOther);
    ASSERT_EQ(::chown(QFile::encodeName(folder.path()).constData(), user, user), 0);
}

// The one line of a run without HOME and XDG_CONFIG_HOME as the user, whose home folder in the
// password database cannot be made, or who has none there.
QString LineWithoutHome(uid_t user) {
    if (const passwd* entry = ::getpwuid(user))
        return "mavrix: cannot write the settings to " + QFile::decodeName(entry->pw_dir) +
               kSettingsPath;
    return "mavrix: no home folder is known: the settings are neither read nor written, and "
           "the defaults are used";
}

// Run as root, the real home's settings are not to be touched: the runs are nobody's and a user's
// unknown to the password database, so the one line that says the file cannot be written names
// where it would go, and nothing is written anywhere.
TEST(SettingsFolderRunTest, WithoutHomeAreInTheHomeFolderOfThePasswordDatabase) {
    if (::getuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
        GTEST_SKIP() << "needs root and setpriv to run as another user";
    const passwd* nobody = ::getpwuid(kNobody);
    if (!nobody || QFileInfo::exists(QFile::decodeName(nobody->pw_dir)) || ::getpwuid(kUnknown))
        GTEST_SKIP() << "needs a user " << kNobody << " whose home does not exist and no user "
                     << kUnknown;
    const bool rootHadSettings = QFileInfo::exists("/.config");
    for (const uid_t user : {kNobody, kUnknown}) {
        QTemporaryDir files;
        QTemporaryDir runtime;
        ShareWith(files, user);
        ShareWith(runtime, user);
        ASSERT_TRUE(QFile(files.filePath("doc.txt")).open(QIODevice::WriteOnly));
        QProcessEnvironment environment = NoDisplayEnvironment();
        environment.remove("HOME");
        environment.remove("XDG_CONFIG_HOME");
        environment.insert("XDG_RUNTIME_DIR", runtime.path());

        const ProgramRun run =
            RunCommand("setpriv",
                       {"--reuid=" + QString::number(user), "--regid=" + QString::number(user),
                        "--clear-groups", MAVRIX_PROGRAM, files.filePath("doc.txt"), "--screenshot",
                        files.filePath("w.png")},
                       environment, files.path());

        EXPECT_EQ(run.exitCode, 0) << user << ": " << run.standardError.toStdString();
        EXPECT_EQ(run.ErrorLines(), QStringList{LineWithoutHome(user)})
            << user << ": " << run.standardError.toStdString();
        EXPECT_EQ(QFileInfo::exists("/.config"), rootHadSettings) << user;
    }
}

TEST(SettingsFolderRunTest, WithARelativeConfigHomeAreUnderHome) {
    QTemporaryDir home;
    QTemporaryDir current;
    QTemporaryDir files;
    ASSERT_TRUE(QFile(files.filePath("doc.txt")).open(QIODevice::WriteOnly));
    QProcessEnvironment environment = NoDisplayEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", "relative-config");

    const ProgramRun run = RunCommand(
        MAVRIX_PROGRAM, {files.filePath("doc.txt"), "--screenshot", files.filePath("w.png")},
        environment, current.path());

    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.ErrorLines(), QStringList()) << run.standardError.toStdString();
    EXPECT_TRUE(QFileInfo(home.path() + kSettingsPath).isFile());
    EXPECT_EQ(QDir(current.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

} // namespace
