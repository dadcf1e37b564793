#pragma once

#include <string>
#include <string_view>

// A bad token of a cell file as diagnostics show it: its first IntegerScanner::kLongestToken
// bytes in double quotes, followed by "..." when it is longer. The bytes go as read, or through
// escape where the diagnostic's place needs them safe for itself; a writer of whole lines, such
// as the terminal's, escapes the line instead.
std::string QuotedToken(std::string_view token, std::string (*escape)(std::string_view) = nullptr);
