/*
 * Turns the blocks of a stream into integers: Next skips whitespace, takes a token, checks its
 * form and only then converts it. Every byte comes through Get, which also keeps the line number.
 * The first bad token is stored and ends the scan. Problem is meant for after the reading: it
 * prefers that token, then accepts a sufficient count, and only for a short input looks at how the
 * stream ended.
 */
#include "IntegerScanner.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace {

// The whitespace of the C locale, which is what "%d" skips.
bool IsSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The token must not be empty, which TakeToken ensures by starting it with the byte it is given. A
// sign alone is not an integer.
bool IsIntegerSyntax(std::string_view token) {
    std::size_t first = (token.front() == '+' || token.front() == '-') ? 1 : 0;
    if (first == token.size())
        return false;
    for (std::size_t i = first; i < token.size(); ++i)
        if (!IsDigit(token[i]))
            return false;
    return true;
}

} // namespace

IntegerScanner::IntegerScanner(std::string fileName, CellStream stream, std::int64_t linesBefore)
    : fileName_(std::move(fileName)), stream_(std::move(stream)), line_(linesBefore) {}

std::optional<std::int32_t> IntegerScanner::Next() {
    // A stored problem is final, so reading cannot resume behind a bad token and shift later
    // integers into the wrong places.
    if (tokenProblem_)
        return std::nullopt;
    const int first = SkipWhitespace();
    if (first == EOF)
        return std::nullopt;
    const std::int64_t line = line_;
    const std::string token = TakeToken(first);
    // If a limit falls inside 123, the token may arrive as 12 and would pass as a number. At a
    // plain end of file the token is whole and is taken.
    if (Cut())
        return std::nullopt; // the rest of the token may never have come
    const auto fail = [&](CellFileProblem::Kind kind) {
        tokenProblem_ = CellFileProblem{kind, fileName_, line, {token}};
        return std::nullopt;
    };
    // Checked before converting because from_chars would accept the leading digits of a token such
    // as 12x.
    if (!IsIntegerSyntax(token))
        return fail(CellFileProblem::Kind::NotAnInteger);
    // from_chars takes a minus sign but no plus sign, so +7 is passed on as 7.
    std::string_view digits = token.front() == '+' ? std::string_view(token).substr(1) : token;
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The length test is needed besides the conversion error: TakeToken stops at 41 bytes, and 41
    // zeros would convert to 0 although more digits may follow. Without it such a prefix would
    // count as the value.
    if (error != std::errc() || token.size() > kLongestToken)
        return fail(CellFileProblem::Kind::OutOfRange);
    ++count_;
    return value;
}

std::optional<CellFileProblem> IntegerScanner::Problem(int expected) const {
    if (tokenProblem_)
        return tokenProblem_;
    // Tested before the state of the stream, so a limit reached after the last needed integer is
    // no problem.
    if (count_ >= expected)
        return std::nullopt;
    return StreamProblem(expected);
}

CellFileProblem IntegerScanner::StreamProblem(int expected) const {
    using enum CellFileProblem::Kind;
    const auto problem = [&](CellFileProblem::Kind kind, std::vector<std::string> details,
                             ReadLimit limit = {}) {
        return CellFileProblem{kind, fileName_, line_, std::move(details), limit};
    };
    const std::string count = std::to_string(count_);
    const std::string of = std::to_string(expected);
    switch (stream_.Ended()) {
    case CellStream::End::kCannotOpen:
        return problem(CannotOpen, {std::generic_category().message(stream_.Error())});
    case CellStream::End::kCannotRead:
        return problem(CannotRead, {std::generic_category().message(stream_.Error())});
    // Three cases are told apart: no byte arrived, bytes but no complete integer, or some integers
    // but fewer than expected.
    case CellStream::End::kTimedOut: {
        const ReadLimit limit = DurationLimit(stream_.TimeLimit());
        if (stream_.BytesRead() == 0)
            return problem(NoData, {}, limit);
        return count_ == 0 ? problem(NoIntegerInTime, {}, limit)
                           : problem(ShortInTime, {count, of}, limit);
    }
    case CellStream::End::kByteLimit: {
        const ReadLimit limit = SizeLimit(stream_.ByteLimit());
        return count_ == 0 ? problem(NoIntegerInBytes, {}, limit)
                           : problem(ShortInBytes, {count, of}, limit);
    }
    case CellStream::End::kNotYet:
    case CellStream::End::kEndOfFile:
        break;
    }
    return problem(EndedEarly, {count, of});
}

bool IntegerScanner::Cut() const {
    const CellStream::End end = stream_.Ended();
    return end != CellStream::End::kNotYet && end != CellStream::End::kEndOfFile;
}

int IntegerScanner::Get() {
    // An empty block from the stream means its end, and asking again gives the same answer, so Get
    // may be called after EOF.
    if (block_.empty()) {
        block_ = stream_.Next();
        if (block_.empty())
            return EOF;
    }
    // Through unsigned char the byte 0xFF becomes 255; as a signed char it would be -1, the usual
    // value of EOF, and end the scan.
    const auto byte = static_cast<unsigned char>(block_.front());
    block_.remove_prefix(1);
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
    // A token of exactly 40 bytes is still followed to its end and returned whole; a length of 41
    // tells Next that it is too long.
    while (token.size() <= kLongestToken) {
        const int byte = Get();
        if (byte == EOF || IsSpace(byte))
            break;
        token += static_cast<char>(byte);
    }
    return token;
}

// A line end takes effect only at the next byte, so a final newline does not start a line that has
// no bytes. For a, CR, LF, b the line goes 1, 1, 1, 2: the LF after a CR is held on the same line,
// and b then starts the next.
void IntegerScanner::CountLine(int byte) {
    const bool crlf = byte == '\n' && afterCarriageReturn_;
    if (lineEnded_ && !crlf) {
        ++line_;
        lineEnded_ = false;
    }
    if (byte == '\n' || byte == '\r')
        lineEnded_ = true;
    afterCarriageReturn_ = byte == '\r';
}
