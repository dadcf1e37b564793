#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A token of a cell file as a diagnostic shows it: its first `longest` bytes in double quotes,
// followed by "..." when it is longer. Inside the quotes every byte reads back as exactly one
// byte: printable ASCII stands for itself, except "\\" for a backslash and "\"" for a quote;
// "\e" is ESC, and every other byte as "\x" and two lowercase hexadecimal digits. A hexadecimal
// digit right after a "\x" escape is escaped too, so that the escape also reads back as one byte
// where a C string would take every hexadecimal digit that follows "\x".
std::string QuotedToken(std::string_view token, std::size_t longest);
