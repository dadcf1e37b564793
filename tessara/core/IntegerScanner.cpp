#include "IntegerScanner.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace {

// The whitespace of the C locale, which is what "%d" skips.
bool IsSpace(char c) {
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
    constexpr std::size_t kShown = 40;
    std::string text = "\"";
    for (char c : token.substr(0, kShown)) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\') {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    text += token.size() > kShown ? "...\"" : "\"";
    return text;
}

} // namespace

IntegerScanner::IntegerScanner(std::string fileName, std::string_view text)
    : fileName_(std::move(fileName)), text_(text) {}

IntegerScanner IntegerScanner::Failed(std::string fileName, const std::string& problem) {
    IntegerScanner scanner(std::move(fileName), {});
    scanner.problem_ = scanner.fileName_ + ": " + problem;
    return scanner;
}

std::optional<std::int32_t> IntegerScanner::Next() {
    if (!problem_.empty())
        return std::nullopt;
    SkipWhitespace();
    if (position_ == text_.size())
        return std::nullopt;
    std::string_view token = TakeToken();
    if (!IsIntegerSyntax(token)) {
        Fail("expected an integer, found " + Quoted(token));
        return std::nullopt;
    }
    std::string_view digits = token.front() == '+' ? token.substr(1) : token;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc()) {
        Fail("integer out of range: " + Quoted(token));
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

void IntegerScanner::SkipWhitespace() {
    while (position_ < text_.size() && IsSpace(text_[position_])) {
        if (text_[position_] == '\n')
            ++line_;
        ++position_;
    }
}

std::string_view IntegerScanner::TakeToken() {
    std::size_t start = position_;
    while (position_ < text_.size() && !IsSpace(text_[position_]))
        ++position_;
    return text_.substr(start, position_ - start);
}

void IntegerScanner::Fail(std::string problem) {
    problem_ = fileName_ + ":" + std::to_string(line_) + ": " + std::move(problem);
}
