// Cell files that a careless or hostile user may leave in the directory: links to devices that
// never end, digit runs longer than any integer, pipes whose writer keeps them open, never writes
// or has not come, endless blank lines, and the line ends of other systems. Each must be read in
// bounded time and memory, and be reported the way a plain bad file is. Waiting for a pipe must
// end at the deadline without spinning. The last time limit is the test's ctest timeout: a reader
// that reads such a file whole, or waits for a writer, never returns.

#include "CellTableReader.h"
#include "CellTexts.h"
#include "IntegerScanner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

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
    std::chrono::milliseconds time = 5s; // CellReadLimits' time and bytes
    std::uint64_t bytes = CellReadLimits().bytes;
    bool waits = false; // for the deadline, which must pass idle
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kZeroBytes = "\"" + [] {
    std::string shown;
    for (std::size_t i = 0; i < IntegerScanner::kLongestToken; ++i)
        shown += "\\x00";
    return shown;
}() + "\"...";

const std::string kOnes = "\"" + std::string(IntegerScanner::kLongestToken, '1') + "\"...";

void Examples(std::initializer_list<const char*> names) {
    for (const char* name : names)
        WriteFile(name, Example(name));
}

void PipeWithNoWriter(const char* name) {
    if (::mkfifo(name, 0600) != 0)
        ADD_FAILURE() << "mkfifo " << name << ": " << std::strerror(errno);
}

const std::string kBlankLines(64 * 1024, '\n');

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
    {"PipeWithNoWriter",
     [](Pipes&) {
         PipeWithNoWriter(kAdjacencyFileName);
         Examples({kCoChannelFileName, kHomeFileName});
     },
     {"tessaraAdj.in: no data after 500 ms"},
     500ms,
     CellReadLimits().bytes,
     true},
    {"WriterThatNeverWrites",
     [](Pipes& pipes) {
         Examples({kAdjacencyFileName, kHomeFileName});
         pipes.push_back(std::make_unique<PipeWriter>(kCoChannelFileName, "", ""));
     },
     {"tessaraCoc.in: no data after 500 ms"},
     500ms,
     CellReadLimits().bytes,
     true},
    {"WriterThatStopsInAnInteger",
     [](Pipes& pipes) {
         Examples({kAdjacencyFileName, kCoChannelFileName});
         pipes.push_back(std::make_unique<PipeWriter>(kHomeFileName, "1 2\n3 4\n567", ""));
     },
     {"tessaraHome.in:3: only 4 of 38 integers after 500 ms"},
     500ms,
     CellReadLimits().bytes,
     true},
    {"ThreeWaitingPipesShareOneDeadline",
     [](Pipes& pipes) {
         PipeWithNoWriter(kAdjacencyFileName);
         pipes.push_back(std::make_unique<PipeWriter>(kCoChannelFileName, "", ""));
         PipeWithNoWriter(kHomeFileName);
     },
     {"tessaraAdj.in: no data after 500 ms", "tessaraCoc.in: no data after 500 ms",
      "tessaraHome.in: no data after 500 ms"},
     500ms,
     CellReadLimits().bytes,
     true},
    {"EndlessBlankLinesFromAPipe",
     [](Pipes& pipes) {
         Examples({kCoChannelFileName, kHomeFileName});
         pipes.push_back(std::make_unique<PipeWriter>(kAdjacencyFileName, "", kBlankLines));
     },
     {"tessaraAdj.in:4194304: no integer in the first 4 MiB"},
     60s,
     4 << 20},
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

// The CPU time of the calling thread: what the reader spends, without the writers.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

TEST_P(HostileCellFiles, AreReadInBoundedTimeAndReportedLikeAnyBadFile) {
    const HostileCase& c = GetParam();
    CellReadLimits limits;
    limits.time = c.time;
    limits.bytes = c.bytes;
    CellTable table;
    std::vector<std::string> diagnostics;
    std::chrono::nanoseconds wall{};
    std::chrono::nanoseconds cpu{};
    {
        Pipes pipes;
        c.make(pipes);
        const auto wallStart = std::chrono::steady_clock::now();
        const auto cpuStart = ThreadCpuTime();
        diagnostics = Described(ReadCellTable(table, limits));
        wall = std::chrono::steady_clock::now() - wallStart;
        cpu = ThreadCpuTime() - cpuStart;
    }
    EXPECT_EQ(diagnostics, c.diagnostics);
    if (c.waits) {
        EXPECT_GE(wall, c.time) << "waiting ended before the deadline";
        EXPECT_LT(wall, 3 * c.time) << "each pipe waited on a deadline of its own";
        EXPECT_LT(cpu, wall / 4) << "the reader spun instead of waiting";
    }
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

// The deadline is kept on the clock it is given: one that has already run past it ends every
// wait at once, without the five seconds passing.
TEST(CellFileDeadline, FollowsTheClockItIsGiven) {
    const fs::path previous = fs::current_path();
    const fs::path directory =
        fs::temp_directory_path() / ("tessara-deadline-" + std::to_string(::getpid()));
    fs::remove_all(directory);
    fs::create_directories(directory);
    fs::current_path(directory);
    Examples({kAdjacencyFileName});
    PipeWithNoWriter(kCoChannelFileName);
    PipeWithNoWriter(kHomeFileName);

    const auto start = std::chrono::steady_clock::now();
    int calls = 0;
    CellReadLimits limits;
    limits.clock = [&] { return start + (calls++ == 0 ? 0s : 1h); };
    CellTable table;
    const std::vector<std::string> diagnostics = Described(ReadCellTable(table, limits));
    const auto wall = std::chrono::steady_clock::now() - start;
    fs::current_path(previous);
    fs::remove_all(directory);

    EXPECT_EQ(diagnostics, (std::vector<std::string>{"tessaraCoc.in: no data after 5 s",
                                                     "tessaraHome.in: no data after 5 s"}));
    EXPECT_GT(calls, 1);
    EXPECT_LT(wall, 2s);
}

} // namespace
