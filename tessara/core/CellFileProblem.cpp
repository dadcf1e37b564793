#include "CellFileProblem.h"

const char* EnglishFormat(CellFileProblem::Kind kind) {
    switch (kind) {
    case CellFileProblem::Kind::CannotOpen:
        return CORE_TEXT("CellFiles", "%1: cannot open: %2");
    case CellFileProblem::Kind::CannotRead:
        return CORE_TEXT("CellFiles", "%1: cannot read: %2");
    case CellFileProblem::Kind::NotAnInteger:
        return CORE_TEXT("CellFiles", "%1:%2: expected an integer, found %3");
    case CellFileProblem::Kind::OutOfRange:
        return CORE_TEXT("CellFiles", "%1:%2: integer out of range: %3");
    case CellFileProblem::Kind::EndedEarly:
        return CORE_TEXT("CellFiles", "%1: ended after %2 of %3 integers");
    }
    return "";
}

std::vector<std::string> FormatArguments(const CellFileProblem& problem) {
    switch (problem.kind) {
    case CellFileProblem::Kind::CannotOpen:
    case CellFileProblem::Kind::CannotRead:
        return {problem.file, problem.detail};
    case CellFileProblem::Kind::NotAnInteger:
    case CellFileProblem::Kind::OutOfRange:
        return {problem.file, std::to_string(problem.line), problem.detail};
    case CellFileProblem::Kind::EndedEarly:
        return {problem.file, std::to_string(problem.count), std::to_string(problem.expected)};
    }
    return {};
}

std::string Describe(const CellFileProblem& problem) {
    const std::vector<std::string> arguments = FormatArguments(problem);
    std::string text;
    for (const char* c = EnglishFormat(problem.kind); *c; ++c) {
        const std::size_t n =
            c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? c[1] - '1' : arguments.size();
        if (n < arguments.size()) {
            text += arguments[n];
            ++c;
        } else {
            text += *c;
        }
    }
    return text;
}
