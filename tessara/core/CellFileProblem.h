#pragma once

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
        NoData,           // nothing came within the time limit
        NoIntegerInTime,  // the time limit
        ShortInTime,      // integers read, expected, the time limit
        NoIntegerInBytes, // the byte limit
        ShortInBytes,     // integers read, expected, the byte limit
        EndedEarly,       // integers read, expected
        NotAnInteger,     // the token as read (see TokenShown)
        OutOfRange,       // the token as read (see TokenShown)
    };

    Kind kind{};
    std::string file{};
    std::int64_t line = 0;              // of the bad token, else of the last byte read
    std::vector<std::string> details{}; // what the comments above list, in that order

    friend bool operator==(const CellFileProblem&, const CellFileProblem&) = default;
};

// Marks a text for the translators, who find it under its context as lupdate reads
// QT_TRANSLATE_NOOP; it stays the plain literal.
#define CORE_TEXT(context, text) text
// The same for a text whose "%n" is a count, which translations give in the plural form that
// count needs ("1 entier", "2 entiers"); lupdate reads it as QT_TRANSLATE_N_NOOP.
#define CORE_COUNTED_TEXT(context, text) text

// The English wording of a problem, a format whose %1 is the file, %2 the line and %3 on the
// details: "%1:%2: expected an integer, found %3". Where the first detail is a count of
// integers read, the format has "%n" in its place (see CountOf). Of a file that nothing was read
// from (line 0) it names no line, "%1: cannot open: %3", since editors would take a 0 for a line.
const char* EnglishFormat(const CellFileProblem& problem);

// The count of integers read, where the problem's wording puts one in "%n".
std::optional<std::int64_t> CountOf(const CellFileProblem& problem);

// How a problem's token is shown (QuotedToken). The token is kept as read, at most one byte
// more than is shown, so that a longer one shows as cut.
using TokenShown = std::function<std::string(std::string_view token)>;

// The arguments of the kind's format, as texts, %1 first, the token as shown.
std::vector<std::string> FormatArguments(const CellFileProblem& problem, const TokenShown& shown);

// The problem in English, with the token's bytes as read: a terminal line escapes them, as it
// escapes all outside text.
std::string Describe(const CellFileProblem& problem);
