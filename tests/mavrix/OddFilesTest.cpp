// Files as Linux has them, through Open, Save and Save As: a name that is not UTF-8 beside the
// name spelled with its replacement characters, a pipe with and without a reader, a copy of a
// device, a hard link, a file of another owner and a file that has gone. Each row checks which
// file changed and how: a command empties the named file in place or leaves it as it was, and
// touches nothing else.

#include "MavrixTestSupport.h"

#include "docview/CDocument.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

enum class Kind { NonUtf8Name, Pipe, PipeWithReader, Device, HardLink, OtherOwner, Removed };
enum class Command { Open, Save, SaveAs };

struct OddFile {
    Kind kind;
    Command command;
    const char* failure = nullptr; // part of the message, for a command that must fail
};

void PrintTo(const OddFile& row, std::ostream* out) {
    static const char* const kinds[] = {"non-UTF-8 name", "pipe",      "pipe with reader",
                                        "device",         "hard link", "other owner",
                                        "removed file"};
    static const char* const commands[] = {"Open", "Save", "Save As"};
    *out << commands[static_cast<int>(row.command)] << " on " << kinds[static_cast<int>(row.kind)];
}

// What a path is on disk, to tell whether and how a command changed it.
struct FileState {
    bool exists = false;
    mode_t mode = 0; // type and permissions
    ino_t inode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 0;
    dev_t device = 0;
    std::string contents; // of a regular file

    friend bool operator==(const FileState&, const FileState&) = default;
};

FileState StateOf(const std::string& path) {
    FileState state;
    struct stat status {};
    if (path.empty() || ::lstat(path.c_str(), &status) != 0)
        return state;
    state = {true,          status.st_mode,  status.st_ino,  status.st_uid,
             status.st_gid, status.st_nlink, status.st_rdev, {}};
    if (S_ISREG(status.st_mode)) {
        std::ifstream in(path, std::ios::binary);
        state.contents.assign(std::istreambuf_iterator<char>(in), {});
    }
    return state;
}

void WriteFile(const std::string& path, const char* contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

class OddFileTest : public MavrixTest, public testing::WithParamInterface<OddFile> {
protected:
    void TearDown() override {
        if (m_reader >= 0)
            ::close(m_reader);
        MavrixTest::TearDown();
    }

    CDocument& Document() const { return *m_frame->GetActiveDocument(); }
    std::string InFolder(const char* name) const { return m_dir.path().toStdString() + '/' + name; }

    // Makes the row's file; a reason when this machine cannot.
    std::optional<std::string> Make(Kind kind) {
        switch (kind) {
        case Kind::NonUtf8Name:
            m_target = InFolder("\xff\xfe.txt");
            m_neighbour = InFolder("\xef\xbf\xbd\xef\xbf\xbd.txt"); // U+FFFD twice
            WriteFile(m_target, "old");
            WriteFile(m_neighbour, "old");
            return {};
        case Kind::Pipe:
        case Kind::PipeWithReader:
            m_target = InFolder("pipe");
            EXPECT_EQ(::mkfifo(m_target.c_str(), 0644), 0);
            if (kind == Kind::PipeWithReader)
                m_reader = ::open(m_target.c_str(), O_RDONLY | O_NONBLOCK);
            return {};
        case Kind::Device:
            m_target = InFolder("null");
            if (::mknod(m_target.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                return std::string("a copy of /dev/null needs mknod, which needs root: ") +
                       std::strerror(errno);
            return {};
        case Kind::HardLink:
            m_target = InFolder("linked");
            m_neighbour = InFolder("other-link");
            WriteFile(m_target, "old");
            EXPECT_EQ(::link(m_target.c_str(), m_neighbour.c_str()), 0);
            return {};
        case Kind::OtherOwner:
            if (::geteuid() != 0)
                return std::string("giving a file to another owner needs root");
            m_target = InFolder("theirs");
            WriteFile(m_target, "old");
            EXPECT_EQ(::chown(m_target.c_str(), 1, 1), 0);
            EXPECT_EQ(::chmod(m_target.c_str(), 0640), 0);
            return {};
        case Kind::Removed:
            m_target = InFolder("gone.txt");
            WriteFile(m_target, "old");
            return {};
        }
        return {};
    }

    bool Run(Command command) {
        switch (command) {
        case Command::Open:
            return theApp.OpenDocumentFile(m_target.c_str()) != nullptr;
        case Command::Save:
            return Document().DoFileSave();
        case Command::SaveAs: // as the Save As dialog hands the name on
            return Document().DoSave(m_target.c_str());
        }
        return false;
    }

    QTemporaryDir m_dir;
    std::string m_target;
    std::string m_neighbour; // another name that must keep its file
    int m_reader = -1;
};

TEST_P(OddFileTest, CommandChangesOnlyTheNamedFileAndKeepsWhatItIs) {
    const OddFile& row = GetParam();
    if (const std::optional<std::string> reason = Make(row.kind))
        GTEST_SKIP() << *reason;
    ::alarm(30); // a command that waits on the pipe ends the test instead of hanging it
    Start();
    // Save works on the open document; its file goes only after it was opened.
    if (row.command == Command::Save) {
        ASSERT_NE(theApp.OpenDocumentFile(m_target.c_str()), nullptr);
    }
    if (row.kind == Kind::Removed) {
        ASSERT_EQ(::unlink(m_target.c_str()), 0);
    }
    const FileState before = StateOf(m_target);
    const FileState neighbourBefore = StateOf(m_neighbour);
    const CString pathBefore = Document().GetPathName();
    const QString captionBefore = Caption();

    ModalCatcher catcher;
    testing::internal::CaptureStderr();
    const bool done = Run(row.command);
    const std::string standardError = testing::internal::GetCapturedStderr();
    ::alarm(0);

    EXPECT_TRUE(catcher.dialogs.isEmpty())
        << "asked for a name: " << catcher.dialogs.join(", ").toStdString();
    const FileState after = StateOf(m_target);
    if (row.failure) {
        EXPECT_FALSE(done);
        ASSERT_EQ(catcher.messages.size(), 1);
        EXPECT_TRUE(catcher.messages[0].contains(row.failure)) << catcher.messages[0].toStdString();
        const QString firstLine = catcher.messages[0].section('\n', 0, 0);
        EXPECT_NE(standardError.find(firstLine.toStdString()), std::string::npos) << standardError;
        EXPECT_EQ(after, before);
        EXPECT_EQ(Document().GetPathName(), pathBefore);
        EXPECT_EQ(Caption(), captionBefore);
    } else {
        EXPECT_TRUE(done);
        EXPECT_EQ(catcher.messages, QStringList());
        EXPECT_EQ(Document().GetPathName().str(), m_target);
        const std::string name = m_target.substr(m_target.rfind('/') + 1);
        EXPECT_EQ(Caption(), "Mavrix - " + QString::fromUtf8(name));
    }
    if (!row.failure && row.command == Command::Open) {
        EXPECT_EQ(after, before);
    } else if (!row.failure) {
        ASSERT_TRUE(after.exists);
        if (before.exists) {
            EXPECT_EQ(after.inode, before.inode);
            EXPECT_EQ(after.mode, before.mode);
            EXPECT_EQ(after.owner, before.owner);
            EXPECT_EQ(after.group, before.group);
            EXPECT_EQ(after.links, before.links);
            EXPECT_EQ(after.device, before.device);
        } else {
            EXPECT_TRUE(S_ISREG(after.mode));
        }
        EXPECT_EQ(after.contents, "");
    }
    if (row.kind == Kind::PipeWithReader) {
        char byte = 0;
        EXPECT_EQ(::read(m_reader, &byte, 1), 0) << "the reader sees the end, and nothing else";
    }
    // A hard link names the same file, emptied with it; any other name keeps its own.
    const FileState neighbourAfter = StateOf(m_neighbour);
    if (row.kind == Kind::HardLink && row.command != Command::Open)
        EXPECT_EQ(neighbourAfter.inode, after.inode);
    else
        EXPECT_EQ(neighbourAfter, neighbourBefore);
}

constexpr const char* kNoReader =
    "No program is reading from this pipe.\nThe file was left as it was.";

INSTANTIATE_TEST_SUITE_P(
    Table, OddFileTest,
    testing::Values(
        OddFile{Kind::NonUtf8Name, Command::Open}, OddFile{Kind::NonUtf8Name, Command::Save},
        OddFile{Kind::NonUtf8Name, Command::SaveAs}, OddFile{Kind::Pipe, Command::Open},
        OddFile{Kind::Pipe, Command::Save, kNoReader},
        OddFile{Kind::Pipe, Command::SaveAs, kNoReader},
        OddFile{Kind::PipeWithReader, Command::Save}, OddFile{Kind::Device, Command::Open},
        OddFile{Kind::Device, Command::Save}, OddFile{Kind::Device, Command::SaveAs},
        OddFile{Kind::HardLink, Command::Open}, OddFile{Kind::HardLink, Command::Save},
        OddFile{Kind::HardLink, Command::SaveAs}, OddFile{Kind::OtherOwner, Command::Save},
        OddFile{Kind::OtherOwner, Command::SaveAs},
        OddFile{Kind::Removed, Command::Open, "No such file or directory."},
        OddFile{Kind::Removed, Command::Save}, OddFile{Kind::Removed, Command::SaveAs}),
    [](const auto& row) { return "Row" + std::to_string(row.index); });

} // namespace
