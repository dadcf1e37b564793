/*
 * Words a CellFileProblem from two halves that must agree: EnglishFormat picks a format by kind
 * and line, and FormatArguments lists the texts its numbered places stand for. CountOf inspects
 * the chosen format to learn whether the first detail is a count, and Describe joins all three
 * into the English sentence.
 */
#include "CellFileProblem.h"

#include "TokenText.h"
#include "object/TextArguments.h"

namespace {

// The counted formats skip %3: the count shown by %n is still the first detail and keeps that
// position. For ShortInTime, %4 is thus the number expected and %5 the time limit.
const char* WithLine(CellFileProblem::Kind kind) {
    using enum CellFileProblem::Kind;
    switch (kind) {
    case CannotOpen:
        return CORE_TEXT("CellFiles", "%1:%2: cannot open: %3");
    case CannotRead:
        return CORE_TEXT("CellFiles", "%1:%2: cannot read: %3");
    case NoData:
        return CORE_TEXT("CellFiles", "%1:%2: no data after %3");
    case NoIntegerInTime:
        return CORE_TEXT("CellFiles", "%1:%2: no integer after %3");
    case ShortInTime:
        return CORE_COUNTED_TEXT("CellFiles", "%1:%2: only %n of %4 integers after %5");
    case NoIntegerInBytes:
        return CORE_TEXT("CellFiles", "%1:%2: no integer in %3");
    case ShortInBytes:
        return CORE_COUNTED_TEXT("CellFiles", "%1:%2: only %n of %4 integers in %5");
    case EndedEarly:
        return CORE_COUNTED_TEXT("CellFiles", "%1:%2: ended after %n of %4 integers");
    case NotAnInteger:
        return CORE_TEXT("CellFiles", "%1:%2: expected an integer, found %3");
    case OutOfRange:
        return CORE_TEXT("CellFiles", "%1:%2: integer out of range: %3");
    }
    // Reached only by a value that is none of the enumerators, as each of them returns above.
    return "";
}

// The kinds that can come before the first byte: an empty file ends early, a silent pipe
// gives no data.
const char* WithoutLine(CellFileProblem::Kind kind) {
    using enum CellFileProblem::Kind;
    switch (kind) {
    case CannotOpen:
        return CORE_TEXT("CellFiles", "%1: cannot open: %3");
    case CannotRead:
        return CORE_TEXT("CellFiles", "%1: cannot read: %3");
    case NoData:
        return CORE_TEXT("CellFiles", "%1: no data after %3");
    case EndedEarly:
        return CORE_COUNTED_TEXT("CellFiles", "%1: ended after %n of %4 integers");
    default:
        // Makes EnglishFormat fall back to WithLine, so such a kind names its line even when that
        // is 0.
        return nullptr;
    }
}

} // namespace

const char* EnglishFormat(const CellFileProblem& problem) {
    const char* withoutLine = problem.line == 0 ? WithoutLine(problem.kind) : nullptr;
    return withoutLine ? withoutLine : WithLine(problem.kind);
}

std::vector<std::string> FormatArguments(const CellFileProblem& problem,
                                         const ProblemWording& wording) {
    using enum CellFileProblem::Kind;
    // The line is passed even when the format leaves it out, so that the details start at %3
    // either way.
    std::vector<std::string> arguments = {problem.file, std::to_string(problem.line)};
    // For these two kinds the detail is text from the file and needs the caller's wording; other
    // details go in unchanged.
    const bool token = problem.kind == NotAnInteger || problem.kind == OutOfRange;
    for (const std::string& detail : problem.details)
        arguments.push_back(token ? wording.token(detail) : detail);
    if (problem.limit.unit != ReadLimit::Unit::None)
        arguments.push_back(wording.limit(problem.limit));
    return arguments;
}

std::optional<std::int64_t> CountOf(const CellFileProblem& problem) {
    // The wording says whether its first detail is a count.
    if (std::string_view(EnglishFormat(problem)).find("%n") == std::string_view::npos ||
        problem.details.empty())
        return std::nullopt;
    // The first detail must be a decimal number wherever the format has "%n", since stoll throws
    // on anything else.
    return std::stoll(problem.details.front());
}

std::string Describe(const CellFileProblem& problem) {
    std::string format = EnglishFormat(problem);
    if (const std::optional<std::int64_t> count = CountOf(problem))
        format.replace(format.find("%n"), 2, std::to_string(*count));
    return WithArguments(format, FormatArguments(problem, {QuotedToken, EnglishLimit}));
}
