#pragma once

#include <string>
#include <vector>

// What was wrong with one cell file, apart from its wording, so that the window can say it in
// the user's language; Describe says it in English.
struct CellFileProblem {
    enum class Kind {
        CannotOpen,   // detail: the system's reason
        CannotRead,   // detail: the system's reason
        NotAnInteger, // at line; detail: the token, quoted and shortened
        OutOfRange,   // at line; detail: the token, quoted and shortened
        EndedEarly,   // after count of the expected integers
    };

    Kind kind{};
    std::string file{};
    int line = 0;
    std::string detail{};
    int count = 0;
    int expected = 0;

    friend bool operator==(const CellFileProblem&, const CellFileProblem&) = default;
};

// Marks a wording for the translators, who find it under its context as lupdate reads
// QT_TRANSLATE_NOOP; it stays the plain literal.
#define CORE_TEXT(context, text) text

// The English wording of a kind, a format whose %1 is the file, then the line, the count read
// or the reason, and last the token or the count expected:
// "%1:%2: expected an integer, found %3", "%1: cannot open: %2".
const char* EnglishFormat(CellFileProblem::Kind kind);

// The arguments of the kind's format, as texts, %1 first.
std::vector<std::string> FormatArguments(const CellFileProblem& problem);

// The problem in English: "tessaraAdj.in:3: expected an integer, found \"x\"".
std::string Describe(const CellFileProblem& problem);
