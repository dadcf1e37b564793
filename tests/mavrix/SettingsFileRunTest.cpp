// What the settings file holds, as the real program meets it: a file far larger than any run
// writes is said in one line and left alone, and NUL bytes in a value come back whole.

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>

namespace {

class SettingsFileRunTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(SettingsFile()).absolutePath()));
        ASSERT_TRUE(QFile(Document()).open(QIODevice::WriteOnly));
    }
    QString SettingsFile() const {
        return m_config.filePath("Local AppWizard-Generated Applications/Mavrix.conf");
    }
    QString Document() const { return m_files.filePath("doc.txt"); }
    ProgramRun Run() const {
        return RunMavrix({Document(), "--screenshot", m_files.filePath("w.png")}, m_config.path());
    }

    QTemporaryDir m_config;
    QTemporaryDir m_files;
};

// One value of 100 MB, of NUL bytes as a sparse file holds them: read whole it took 38 s and
// 2.3 GB, and was written back at the end.
TEST_F(SettingsFileRunTest, OfAHundredMegabytesIsSaidInOneLineAndLeftAlone) {
    const QByteArray start = "[Recent%20File%20List]\nFile1=";
    {
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(start);
        ASSERT_TRUE(file.resize(100'000'000));
    }
    const QDateTime written = QFileInfo(SettingsFile()).lastModified();
    QElapsedTimer clock;
    clock.start();
    const ProgramRun run = Run();
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_EQ(run.ErrorLines(), QStringList{"mavrix: the settings file " + SettingsFile() +
                                            " is larger than 1 MiB: it is neither read nor "
                                            "written, and the defaults are used"});
    EXPECT_EQ(run.standardError.count('\n'), 1) << run.standardError.toStdString();
    const QFileInfo after(SettingsFile());
    EXPECT_EQ(after.size(), 100'000'000);
    EXPECT_EQ(after.lastModified(), written);
    EXPECT_EQ(QDir(after.absolutePath()).entryList(QDir::Files), QStringList{"Mavrix.conf"});
}

// All of a literal's bytes, NUL bytes inside included.
template <size_t N> QByteArray Bytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

struct NulValue {
    const char* name;
    QByteArray line;     // the entry as the file holds it
    QByteArray expected; // the value's bytes
};

const NulValue kNulValues[] = {
    {"a NUL byte inside", Bytes("File1=/tmp/a\0b.txt"), Bytes("/tmp/a\0b.txt")},
    {"a NUL byte first", Bytes("File1=\0b.txt"), Bytes("\0b.txt")},
    {"an escaped NUL", "File1=/tmp/c\\0d.txt", Bytes("/tmp/c\0d.txt")},
    {"an escaped NUL in bytes that are not UTF-8", "File1=@ByteArray(/tmp/\\xff\\0e.txt)",
     Bytes("/tmp/\xff\0e.txt")},
};

// The value as the program wrote it back, second in the list after this run's file.
QByteArray WrittenBack(const QString& file) {
    const QVariant value = QSettings(file, QSettings::IniFormat).value("Recent File List/File2");
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                                   : value.toString().toUtf8();
}

TEST_F(SettingsFileRunTest, ValueWithNulBytesIsWrittenBackWhole) {
    for (const NulValue& row : kNulValues) {
        {
            QFile file(SettingsFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[Recent%20File%20List]\n" + row.line + '\n');
        }
        const ProgramRun run = Run();
        EXPECT_EQ(run.exitCode, 0) << row.name << ": " << run.standardError.toStdString();
        EXPECT_EQ(run.ErrorLines(), QStringList()) << row.name;
        EXPECT_EQ(WrittenBack(SettingsFile()), row.expected) << row.name;
    }
}

} // namespace
