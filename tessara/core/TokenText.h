#pragma once

#include <string>
#include <string_view>

// A bad token of a cell file as diagnostics show it: its first IntegerScanner::kLongestToken
// bytes, quoted, and marked as cut when it is longer.

// The bytes of the token that are shown.
std::string_view TokenExcerpt(std::string_view token);

// The English quoting of a token, a format whose %1 is its excerpt: "\"%1\"", or "\"%1\"..."
// where the token is cut. Translations quote as their language does.
const char* QuoteFormat(std::string_view token);

// The token quoted in English, its bytes as read: a writer of whole lines, such as the
// terminal's, escapes the line instead.
std::string QuotedToken(std::string_view token);
