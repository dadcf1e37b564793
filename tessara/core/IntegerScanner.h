#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads the whitespace-separated decimal integers of one text in order, as "%d" would, counting
// lines so that a problem can be named. It stops for good at the first token that is not an
// integer of 32 bits; what to do with a short text is left to the caller.
class IntegerScanner {
public:
    IntegerScanner(std::string fileName, std::string_view text);

    // A scanner that yields nothing and reports `problem` (e.g. "cannot open: ...").
    static IntegerScanner Failed(std::string fileName, const std::string& problem);

    std::optional<std::int32_t> Next();  // the next integer; none at the end or after a problem
    int Count() const { return count_; } // integers yielded so far

    // "name:line: problem" or "name: ended after N of `expected` integers"; empty when all is well.
    std::string Diagnostic(int expected) const;

private:
    void SkipWhitespace();
    std::string_view TakeToken();
    void Fail(std::string problem);

    std::string fileName_;
    std::string_view text_;
    std::size_t position_ = 0;
    int line_ = 1;
    int count_ = 0;
    std::string problem_;
};
