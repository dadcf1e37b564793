#pragma once

#include "CellFileProblem.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

// Reads the whitespace-separated decimal integers of one stream in order, as "%d" would, one byte
// at a time and no further than the integer asked for, counting lines (LF, CR and CRLF ends) so
// that a problem can be named. A token is never held whole: one longer than kLongestToken is
// reported as soon as that is known, so an endless device or pipe ends the scan at once. It stops
// for good at the first token that is not an integer of 32 bits, and at a read error; what to do
// with a short stream is left to the caller.
class IntegerScanner {
public:
    static constexpr std::size_t kLongestToken = 40; // also how much of a bad token is shown

    // Reads from file, which the scanner owns and closes; null when it could not be opened.
    IntegerScanner(std::string fileName, std::FILE* file);

    // A scanner that yields nothing and reports that the file could not be opened or read,
    // for the system's reason.
    static IntegerScanner Failed(std::string fileName, CellFileProblem::Kind kind,
                                 std::string reason);

    std::optional<std::int32_t> Next();  // the next integer; none at the end or after a problem
    int Count() const { return count_; } // integers yielded so far

    // What went wrong, or that the stream ended before `expected` integers; none when all is well.
    std::optional<CellFileProblem> Problem(int expected) const;

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    int Get();            // the next byte, or EOF at the end and after a read error
    int SkipWhitespace(); // the first byte that is not whitespace, or EOF
    std::string TakeToken(int first);
    void CountLine(int byte); // every byte read passes here
    void Fail(CellFileProblem::Kind kind, int line, const std::string& token);

    std::string fileName_;
    std::unique_ptr<std::FILE, FileCloser> file_;
    int line_ = 1;
    bool afterCarriageReturn_ = false; // so that CRLF counts as one line end
    int count_ = 0;
    std::optional<CellFileProblem> problem_;
};
