// Thirty instances of mavrix, each on a file of its own, ended together by SIGTERM: each waits
// its turn for the lock beside the settings, so every one writes them once, after merging what
// the others wrote, and none says it could not. The list keeps four files (Mavrix loads four),
// the last four writers'; that all thirty wrote is seen in the thirty writes of the file.

#include "WriteCounter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <csignal>
#include <memory>
#include <vector>

namespace {

constexpr int kInstances = 30;
constexpr int kListLength = 4;

// Whether the process has its handler for the signal in place, which Mavrix installs once its
// window shows and its file is open.
bool Handles(qint64 process, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QRegularExpression caught("^SigCgt:\\s*([0-9a-f]+)$",
                                    QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = caught.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() && (match.captured(1).toULongLong(nullptr, 16) >> (signal - 1) & 1);
}

TEST(EndingTogetherRunTest, ThirtyInstancesAllWriteTheirFiles) {
    QTemporaryDir config;
    QTemporaryDir files;
    const QString settings = config.filePath("Local AppWizard-Generated Applications/Mavrix.conf");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settings).absolutePath()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", config.path());

    std::vector<std::unique_ptr<QProcess>> instances;
    QSet<QString> opened;
    for (int i = 0; i < kInstances; ++i) {
        const QString file = files.filePath(QStringLiteral("%1.txt").arg(i));
        ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
        opened.insert(file);
        auto& instance = instances.emplace_back(std::make_unique<QProcess>());
        instance->setProcessEnvironment(environment);
        instance->start(MAVRIX_PROGRAM, {file});
        ASSERT_TRUE(instance->waitForStarted());
    }
    for (const auto& instance : instances)
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return Handles(instance->processId(), SIGTERM); }, 120000));

    const WriteCounter counter(settings);
    for (const auto& instance : instances)
        ::kill(static_cast<pid_t>(instance->processId()), SIGTERM);
    for (const auto& instance : instances) {
        ASSERT_TRUE(instance->waitForFinished(120000));
        const QString errors = QString::fromUtf8(instance->readAllStandardError());
        EXPECT_FALSE(
            errors.contains(QRegularExpression("^mavrix: ", QRegularExpression::MultilineOption)))
            << errors.toStdString();
    }

    EXPECT_EQ(counter.Writes(), kInstances);
    QSettings written(settings, QSettings::IniFormat);
    QSet<QString> listed;
    for (int i = 1; i <= kListLength; ++i)
        listed.insert(written.value(QStringLiteral("Recent File List/File%1").arg(i)).toString());
    EXPECT_EQ(listed.size(), kListLength);
    EXPECT_TRUE(opened.contains(listed)) << written.allKeys().join(' ').toStdString();
    EXPECT_EQ(QDir(QFileInfo(settings).absolutePath()).entryList(QDir::Files),
              QStringList{"Mavrix.conf"});
}

} // namespace
