#include "IntegerScanner.h"

#include <cerrno>
#include <charconv>
#include <system_error>

namespace {

// The whitespace of the C locale, which is what "%d" skips.
bool IsSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsIntegerSyntax(std::string_view token) {
    std::size_t first = (token.front() == '+' || token.front() == '-') ? 1 : 0;
    if (first == token.size())
        return false;
    for (std::size_t i = first; i < token.size(); ++i)
        if (!IsDigit(token[i]))
            return false;
    return true;
}

// The token as it can be shown in one line of a diagnostic: shortened, control bytes escaped.
std::string Quoted(std::string_view token) {
    std::string text = "\"";
    for (char c : token.substr(0, IntegerScanner::kLongestToken)) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    text += token.size() > IntegerScanner::kLongestToken ? "...\"" : "\"";
    return text;
}

} // namespace

IntegerScanner::IntegerScanner(std::string fileName, std::FILE* file)
    : fileName_(std::move(fileName)), file_(file) {}

IntegerScanner IntegerScanner::Failed(std::string fileName, CellFileProblem::Kind kind,
                                      std::string reason) {
    IntegerScanner scanner(std::move(fileName), nullptr);
    scanner.problem_ = CellFileProblem{.kind = kind, .file = scanner.fileName_, .detail = reason};
    return scanner;
}

std::optional<std::int32_t> IntegerScanner::Next() {
    if (problem_ || !file_)
        return std::nullopt;
    const int first = SkipWhitespace();
    if (first == EOF)
        return std::nullopt;
    const int line = line_;
    const std::string token = TakeToken(first);
    if (problem_)
        return std::nullopt;
    if (!IsIntegerSyntax(token)) {
        Fail(CellFileProblem::Kind::NotAnInteger, line, token);
        return std::nullopt;
    }
    std::string_view digits = token.front() == '+' ? std::string_view(token).substr(1) : token;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || token.size() > kLongestToken) {
        Fail(CellFileProblem::Kind::OutOfRange, line, token);
        return std::nullopt;
    }
    ++count_;
    return value;
}

std::optional<CellFileProblem> IntegerScanner::Problem(int expected) const {
    if (problem_)
        return problem_;
    if (count_ < expected)
        return CellFileProblem{.kind = CellFileProblem::Kind::EndedEarly,
                               .file = fileName_,
                               .count = count_,
                               .expected = expected};
    return std::nullopt;
}

int IntegerScanner::Get() {
    const int byte = std::getc(file_.get());
    if (byte == EOF && std::ferror(file_.get()) && !problem_)
        problem_ = CellFileProblem{.kind = CellFileProblem::Kind::CannotRead,
                                   .file = fileName_,
                                   .detail = std::generic_category().message(errno)};
    CountLine(byte);
    return byte;
}

int IntegerScanner::SkipWhitespace() {
    int byte = Get();
    while (IsSpace(byte))
        byte = Get();
    return byte;
}

// Up to one byte more than the longest token shown, which is enough to know it is too long;
// the whitespace byte that shows where the token ends is read too.
std::string IntegerScanner::TakeToken(int first) {
    std::string token(1, static_cast<char>(first));
    while (token.size() <= kLongestToken) {
        const int byte = Get();
        if (byte == EOF || IsSpace(byte))
            break;
        token += static_cast<char>(byte);
    }
    return token;
}

void IntegerScanner::CountLine(int byte) {
    if (byte == '\r' || (byte == '\n' && !afterCarriageReturn_))
        ++line_;
    afterCarriageReturn_ = byte == '\r';
}

void IntegerScanner::Fail(CellFileProblem::Kind kind, int line, const std::string& token) {
    problem_ =
        CellFileProblem{.kind = kind, .file = fileName_, .line = line, .detail = Quoted(token)};
}
