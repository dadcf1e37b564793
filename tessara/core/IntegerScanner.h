#pragma once

#include "CellFileProblem.h"
#include "CellStream.h"

#include <cstdint>
#include <optional>
#include <string>

// Reads the whitespace-separated decimal integers of one stream in order, as "%d" would, one byte
// at a time and no further than the integer asked for, counting lines (LF, CR and CRLF ends) so
// that a problem can be named. A token is never held whole: one longer than kLongestToken is
// reported as soon as that is known, so an endless device or pipe ends the scan at once. It stops
// for good at the first token that is not an integer of 32 bits and wherever the stream ends; a
// token that a limit or an error cut off is not taken. What to do with a short stream is left to
// the caller.
class IntegerScanner {
public:
    static constexpr std::size_t kLongestToken = 40; // also how much of a bad token is shown

    // `linesBefore` lines are taken as already read, so the first byte is on line linesBefore + 1.
    IntegerScanner(std::string fileName, CellStream stream, std::int64_t linesBefore = 0);

    std::optional<std::int32_t> Next();  // the next integer; none at the end or after a problem
    int Count() const { return count_; } // integers yielded so far

    // What went wrong, or none when `expected` integers were read. The line is that of the bad
    // token, else that of the last byte read, 0 when nothing was.
    std::optional<CellFileProblem> Problem(int expected) const;

private:
    int Get();            // the next byte, or EOF once the stream has ended
    int SkipWhitespace(); // the first byte that is not whitespace, or EOF
    std::string TakeToken(int first);
    void CountLine(int byte); // every byte read passes here
    CellFileProblem StreamProblem(int expected) const;
    bool Cut() const; // the stream stopped before its end: a limit, or an error

    std::string fileName_;
    CellStream stream_;
    std::string_view block_;           // what is left of the block being read
    std::int64_t line_;                // of the last byte read
    bool lineEnded_ = true;            // the next byte starts a line
    bool afterCarriageReturn_ = false; // so that CRLF counts as one line end
    int count_ = 0;
    std::optional<CellFileProblem> tokenProblem_; // a bad token; none while all is well
};
