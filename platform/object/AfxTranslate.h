#pragma once
// The user's language for the layer's and the programs' texts.

#include "object/CString.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The translation of text under context from the installed translations, or text itself when
// there is none (always in an English or C locale); empty for null.
CString AfxTranslate(const char* context, const char* text);

// The translation of text under context with its "%1", "%2", ... replaced by arguments as they
// are, byte for byte: names from outside need not be UTF-8, and a "%2" inside an argument is
// not replaced again.
std::string AfxTranslateArguments(const char* context, const char* text,
                                  std::initializer_list<std::string_view> arguments);
std::string AfxTranslateArguments(const char* context, const char* text,
                                  const std::vector<std::string>& arguments);
// The same for a text whose "%n" is count: the translation in the plural form that count needs,
// with count in place of "%n".
std::string AfxTranslateArguments(const char* context, const char* text, std::int64_t count,
                                  const std::vector<std::string>& arguments);
