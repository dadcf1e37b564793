// The recent-file list survives the program: two runs of mavrix, each opening a file, then a
// third start that finds both in its File menu. All three share one settings folder.

#include "MavrixTestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using RecentFilesRunTest = MavrixTest;

void RunMavrix(const QStringList& arguments) {
    QProcess mavrix;
    mavrix.start(MAVRIX_PROGRAM, arguments);
    ASSERT_TRUE(mavrix.waitForFinished(60000));
    EXPECT_EQ(mavrix.exitCode(), 0) << mavrix.readAllStandardError().toStdString();
}

TEST_F(RecentFilesRunTest, ListIsThereAgainAtTheNextStart) {
    QTemporaryDir dir;
    const QString first = dir.filePath("first.txt");
    const QString second = dir.filePath("second.txt");
    for (const QString& path : {first, second}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    RunMavrix({first, "--screenshot", dir.filePath("1.png")});
    RunMavrix({second, "--screenshot", dir.filePath("2.png")});

    Start();
    emit Popup("&File")->aboutToShow();
    const std::vector<QString> items = Items(*Popup("&File"));
    ASSERT_GE(items.size(), 11u);
    EXPECT_EQ(items[9], "&1 " + second);
    EXPECT_EQ(items[10], "&2 " + first);
    EXPECT_EQ(items[11], "-");
}

} // namespace
