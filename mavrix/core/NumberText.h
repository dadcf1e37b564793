#pragma once

#include <string>
#include <string_view>

// Number texts with a full stop as decimal separator, whatever the process locale is
// (a Qt application adopts the user's locale, which may use a comma). Each call works
// under a private C locale and leaves the process and thread locales as they were.

// Reads text as atof does: leading white space skipped, the longest leading number
// converted, the rest ignored; 0 when there is none. Where the user's decimal sign is a comma
// (decimalSign ','), a comma counts as the decimal sign too, so "2,5" reads as 2.5 there.
double ReadNumber(std::string_view text, char decimalSign = '.');

// value as printf's "%.3lf": fixed point with three decimals, e.g. "-0.278".
std::string FormatFixed3(double value);

// value as printf's "%lf": fixed point with six decimals, e.g. "0.333333", "-nan".
std::string FormatFixed6(double value);
