#include "object/AfxDebug.h"

#include "object/OutsideText.h"
#include "object/StandardError.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

// Traces carry names from outside, so they reach the terminal escaped; a trace that ends its
// line keeps that line end.
void AfxTrace(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    std::string_view line = text;
    const bool ended = line.ends_with('\n');
    if (ended)
        line.remove_suffix(1);
    AfxWriteStandardError(AfxTerminalText(line) + (ended ? "\n" : ""));
}
