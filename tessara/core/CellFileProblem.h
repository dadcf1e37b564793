#pragma once

#include "CoreText.h"
#include "ReadLimit.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What was wrong with one cell file, apart from its wording, so that the window can say it in
// the user's language; Describe says it in English: "tessaraAdj.in:3: expected an integer,
// found \"x\"".
struct CellFileProblem {
    enum class Kind {
        CannotOpen,       // the system's reason
        CannotRead,       // the system's reason
        NoData,           // none; nothing came within the time limit
        NoIntegerInTime,  // none; the time limit
        ShortInTime,      // integers read, expected; the time limit
        NoIntegerInBytes, // none; the byte limit
        ShortInBytes,     // integers read, expected; the byte limit
        EndedEarly,       // integers read, expected
        NotAnInteger,     // the token as read (see ProblemWording)
        OutOfRange,       // the token as read (see ProblemWording)
    };

    Kind kind{};
    std::string file{};
    std::int64_t line = 0;              // of the bad token, else of the last byte read
    std::vector<std::string> details{}; // what the comments above list, in that order
    ReadLimit limit{};                  // the limit reached, where the comments name one

    friend bool operator==(const CellFileProblem&, const CellFileProblem&) = default;
};

// The English wording of a problem, a format whose %1 is the file, %2 the line and %3 on the
// details, then the limit: "%1:%2: expected an integer, found %3". Where the first detail is a
// count of integers read, the format has "%n" in its place (see CountOf). Of a file that nothing
// was read from (line 0) it names no line, "%1: cannot open: %3", since editors would take a 0 for
// a line.
const char* EnglishFormat(const CellFileProblem& problem);

// The count of integers read, where the problem's wording puts one in "%n".
std::optional<std::int64_t> CountOf(const CellFileProblem& problem);

// How a problem's token and limit are worded: in English, or in the user's language.
struct ProblemWording {
    // The token is kept as read, at most one byte more than is shown, so that a longer one
    // shows as cut (see TokenText.h).
    std::function<std::string(std::string_view token)> token;
    std::function<std::string(const ReadLimit& limit)> limit;
};

// The arguments of the kind's format, as texts, %1 first, the token and limit as worded.
std::vector<std::string> FormatArguments(const CellFileProblem& problem,
                                         const ProblemWording& wording);

// The problem in English, with the token's bytes as read: a terminal line escapes them, as it
// escapes all outside text.
std::string Describe(const CellFileProblem& problem);
