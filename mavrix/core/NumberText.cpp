#include "NumberText.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// Made once and kept for the life of the process.
locale_t ClassicLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

std::string FormatInClassicLocale(const char* format, double value) {
    // Wide enough for the largest double in fixed point (309 digits, sign and decimals).
    char buffer[400];
    const locale_t previous = uselocale(ClassicLocale());
    const int length = std::snprintf(buffer, sizeof buffer, format, value);
    uselocale(previous);
    return std::string(buffer, static_cast<std::size_t>(length));
}

} // namespace

double ReadNumber(std::string_view text) {
    // strtod_l needs a terminated string; a view is not one.
    const std::string terminated(text);
    return strtod_l(terminated.c_str(), nullptr, ClassicLocale());
}

std::string FormatFixed3(double value) {
    return FormatInClassicLocale("%.3lf", value);
}

std::string FormatFixed6(double value) {
    return FormatInClassicLocale("%lf", value);
}
