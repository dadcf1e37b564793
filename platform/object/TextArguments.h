#pragma once
// Values put into a text that may be translated: "%1" to "%9" stand for them, so that a
// translation can give them in the order its language needs. Plain C++, so that the numerical
// cores word their texts with it too.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// text with each "%1" to "%9" that has an argument replaced by it, in one pass and byte for
// byte: names from outside need not be UTF-8, and a "%2" inside an argument stays as it is. A
// "%" with no argument after it stays as it is.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments);
std::string WithArguments(std::string_view text, const std::vector<std::string>& arguments);
