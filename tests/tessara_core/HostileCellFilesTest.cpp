// Cell files that a careless or hostile user may leave in the directory: links to devices that
// never end, digit runs longer than any integer, pipes whose writer keeps them open, and the line
// ends of other systems. Each must be read in bounded time and memory, and be reported the way a
// plain bad file is. The time limit is the test's ctest timeout: a reader that reads such a file
// whole never returns.

#include "CellTableReader.h"
#include "CellTexts.h"
#include "IntegerScanner.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kExamples = TESSARA_EXAMPLES_DIR;

// Writes text into the named pipe once the reader has opened it, then either keeps writing
// `endless` forever (until the reader closes its end) or holds the pipe open until released.
class PipeWriter {
public:
    PipeWriter(const char* name, std::string text, std::string endless)
        : released_(release_.get_future().share()) {
        if (::mkfifo(name, 0600) != 0)
            ADD_FAILURE() << "mkfifo " << name << ": " << std::strerror(errno);
        thread_ = std::thread(
            [name, text = std::move(text), endless = std::move(endless), released = released_] {
                const int fd = ::open(name, O_WRONLY);
                if (fd < 0)
                    return;
                bool open = WriteAll(fd, text);
                while (open && !endless.empty())
                    open = WriteAll(fd, endless);
                if (open)
                    released.wait();
                ::close(fd);
            });
    }
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;
    ~PipeWriter() {
        release_.set_value();
        thread_.join();
    }

private:
    static bool WriteAll(int fd, const std::string& text) {
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
            if (wrote <= 0)
                return false; // the reader has closed its end
            done += static_cast<std::size_t>(wrote);
        }
        return true;
    }

    std::promise<void> release_;
    std::shared_future<void> released_;
    std::thread thread_;
};

std::string Example(const char* name) {
    return ReadWholeFile(kExamples + "/" + name);
}

void WriteFile(const char* name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
}

// All 190 entries 1, row per line with the given line end, entry `bad` replaced by "x".
std::string MatrixWithBadEntry(int bad, const std::string& lineEnd) {
    std::vector<std::string> tokens = Tokens(std::vector<std::int64_t>(kMatrixIntegers, 1));
    tokens[static_cast<std::size_t>(bad)] = "x";
    std::string text;
    for (char c : LayOut(tokens, Layout::RowPerLine))
        text += c == '\n' ? lineEnd : std::string(1, c);
    return text;
}

using Pipes = std::vector<std::unique_ptr<PipeWriter>>;

struct HostileCase {
    const char* name;
    // Makes the three cell files in the current directory; pipes' writers go into `pipes`.
    std::function<void(Pipes& pipes)> make;
    std::vector<std::string> diagnostics;
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kZeroBytes = "\"" + [] {
    std::string shown;
    for (std::size_t i = 0; i < IntegerScanner::kLongestToken; ++i)
        shown += "\\x00";
    return shown;
}() + "...\"";

const std::string kOnes = "\"" + std::string(IntegerScanner::kLongestToken, '1') + "...\"";

void Examples(std::initializer_list<const char*> names) {
    for (const char* name : names)
        WriteFile(name, Example(name));
}

const HostileCase kHostileCases[] = {
    {"LinkToDevZero",
     [](Pipes&) {
         fs::create_symlink("/dev/zero", kAdjacencyFileName);
         Examples({kCoChannelFileName, kHomeFileName});
     },
     {"tessaraAdj.in:1: expected an integer, found " + kZeroBytes}},
    {"LongDigitRunInAFile",
     [](Pipes&) {
         Examples({kAdjacencyFileName, kCoChannelFileName});
         WriteFile(kHomeFileName, "1 2\n3 4\n5 " + std::string(4 << 20, '1') + "\n");
     },
     {"tessaraHome.in:3: integer out of range: " + kOnes}},
    {"EndlessDigitRunFromAPipe",
     [](Pipes& pipes) {
         Examples({kAdjacencyFileName, kHomeFileName});
         pipes.push_back(std::make_unique<PipeWriter>(kCoChannelFileName, "0\n0 ", "1111"));
     },
     {"tessaraCoc.in:2: integer out of range: " + kOnes}},
    {"PipesKeptOpenAfterTheLastInteger",
     [](Pipes& pipes) {
         for (const char* name : {kAdjacencyFileName, kCoChannelFileName, kHomeFileName})
             pipes.push_back(std::make_unique<PipeWriter>(name, Example(name), ""));
     },
     {}},
    {"CrOnlyLineEnds",
     [](Pipes&) {
         WriteFile(kAdjacencyFileName, MatrixWithBadEntry(10, "\r"));
         Examples({kCoChannelFileName, kHomeFileName});
     },
     {"tessaraAdj.in:5: expected an integer, found \"x\""}},
    {"CrLfLineEnds",
     [](Pipes&) {
         Examples({kAdjacencyFileName, kHomeFileName});
         WriteFile(kCoChannelFileName, MatrixWithBadEntry(45, "\r\n"));
     },
     {"tessaraCoc.in:10: expected an integer, found \"x\""}},
    {"MixedLineEnds",
     [](Pipes&) {
         Examples({kCoChannelFileName});
         WriteFile(kAdjacencyFileName, "\r\n\n\r\r\n" + Example(kAdjacencyFileName));
         WriteFile(kHomeFileName, "1 1\r2 2\n\r3 3\r\n\n4 x\n");
     },
     {"tessaraHome.in:6: expected an integer, found \"x\""}},
};

class HostileCellFiles : public testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override {
        std::signal(SIGPIPE, SIG_IGN); // a writer whose reader has gone sees EPIPE instead
        previous_ = fs::current_path();
        directory_ = fs::temp_directory_path() /
                     ("tessara-hostile-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        fs::current_path(directory_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(directory_);
    }

private:
    fs::path previous_;
    fs::path directory_;
};

TEST_P(HostileCellFiles, AreReadInBoundedTimeAndReportedLikeAnyBadFile) {
    const HostileCase& c = GetParam();
    CellTable table;
    std::vector<std::string> diagnostics;
    {
        Pipes pipes;
        c.make(pipes);
        diagnostics = Described(ReadCellTable(table));
    }
    EXPECT_EQ(diagnostics, c.diagnostics);
    if (c.diagnostics.empty()) {
        CellTable expected;
        ReadCellTableFrom(expected, {Example(kAdjacencyFileName), Example(kCoChannelFileName),
                                     Example(kHomeFileName)});
        for (int i = 1; i <= kCellCount; ++i)
            EXPECT_EQ(std::memcmp(&table[i], &expected[i], sizeof(Cell)), 0) << "cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, HostileCellFiles, testing::ValuesIn(kHostileCases),
                         [](const testing::TestParamInfo<HostileCase>& testCase) {
                             return testCase.param.name;
                         });

} // namespace
