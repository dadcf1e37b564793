#include "CellFileProblem.h"

const char* EnglishFormat(CellFileProblem::Kind kind) {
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
        return CORE_TEXT("CellFiles", "%1:%2: only %3 of %4 integers after %5");
    case NoIntegerInBytes:
        return CORE_TEXT("CellFiles", "%1:%2: no integer in the first %3");
    case ShortInBytes:
        return CORE_TEXT("CellFiles", "%1:%2: only %3 of %4 integers in the first %5");
    case EndedEarly:
        return CORE_TEXT("CellFiles", "%1:%2: ended after %3 of %4 integers");
    case NotAnInteger:
        return CORE_TEXT("CellFiles", "%1:%2: expected an integer, found %3");
    case OutOfRange:
        return CORE_TEXT("CellFiles", "%1:%2: integer out of range: %3");
    }
    return "";
}

std::vector<std::string> FormatArguments(const CellFileProblem& problem) {
    std::vector<std::string> arguments = {problem.file, std::to_string(problem.line)};
    arguments.insert(arguments.end(), problem.details.begin(), problem.details.end());
    return arguments;
}

// In one pass, so that an argument holding "%2" stays as it is.
std::string Describe(const CellFileProblem& problem) {
    const std::vector<std::string> arguments = FormatArguments(problem);
    std::string text;
    for (const char* c = EnglishFormat(problem.kind); *c; ++c) {
        const std::size_t n = c[0] == '%' && c[1] >= '1' && c[1] <= '9'
                                  ? static_cast<std::size_t>(c[1] - '1')
                                  : arguments.size();
        if (n < arguments.size()) {
            text += arguments[n];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}
