#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// Wide enough for the largest double in fixed point (309 digits, sign and decimals).
constexpr std::size_t kBufferSize = 400;

// Made once and kept for the life of the process.
locale_t ClassicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

std::string PrintInClassicLocale(const char* format, double value) {
    char buffer[kBufferSize];
    const locale_t previous = uselocale(ClassicLocale());
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    uselocale(previous);
    return std::string(buffer, static_cast<std::size_t>(length));
}

// to_chars gives exactly printf's fixed-point text in the C locale, a few times faster;
// infinities and not-a-number keep the C library's own texts.
std::string FormatFixed(double value, int decimals, const char* printfFormat) {
    if (!std::isfinite(value)) {
        return PrintInClassicLocale(printfFormat, value);
    }
    char buffer[kBufferSize];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, written.ptr);
}

} // namespace

double ReadNumber(std::string_view text, char decimalSign) {
    // strtod_l needs a terminated string; a view is not one.
    std::string terminated(text);
    // Only the first decimal sign can be taken, and a number ends at a second one either way.
    if (decimalSign == ',')
        std::replace(terminated.begin(), terminated.end(), ',', '.');
    return strtod_l(terminated.c_str(), nullptr, ClassicLocale());
}

std::string FormatFixed3(double value) {
    return FormatFixed(value, 3, "%.3lf");
}

std::string FormatFixed6(double value) {
    return FormatFixed(value, 6, "%lf");
}
