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

IntegerScanner IntegerScanner::Failed(std::string fileName, const std::string& problem) {
    IntegerScanner scanner(std::move(fileName), nullptr);
    scanner.problem_ = scanner.fileName_ + ": " + problem;
    return scanner;
}

std::optional<std::int32_t> IntegerScanner::Next() {
    if (!problem_.empty() || !file_)
        return std::nullopt;
    const int first = SkipWhitespace();
    if (first == EOF)
        return std::nullopt;
    const int line = line_;
    const std::string token = TakeToken(first);
    if (!problem_.empty())
        return std::nullopt;
    if (!IsIntegerSyntax(token)) {
        Fail(line, "expected an integer, found " + Quoted(token));
        return std::nullopt;
    }
    std::string_view digits = token.front() == '+' ? std::string_view(token).substr(1) : token;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || token.size() > kLongestToken) {
        Fail(line, "integer out of range: " + Quoted(token));
        return std::nullopt;
    }
    ++count_;
    return value;
}

std::string IntegerScanner::Diagnostic(int expected) const {
    if (!problem_.empty())
        return problem_;
    if (count_ < expected)
        return fileName_ + ": ended after " + std::to_string(count_) + " of " +
               std::to_string(expected) + " integers";
    return {};
}

int IntegerScanner::Get() {
    const int byte = std::getc(file_.get());
    if (byte == EOF && std::ferror(file_.get()) && problem_.empty())
        problem_ = fileName_ + ": cannot read: " + std::generic_category().message(errno);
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

void IntegerScanner::Fail(int line, const std::string& problem) {
    problem_ = fileName_ + ":" + std::to_string(line) + ": " + problem;
}
