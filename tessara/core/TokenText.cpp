#include "TokenText.h"

#include "IntegerScanner.h"

std::string QuotedToken(std::string_view token, std::string (*escape)(std::string_view)) {
    const std::string_view shown = token.substr(0, IntegerScanner::kLongestToken);
    const bool cut = token.size() > shown.size();
    return '"' + (escape ? escape(shown) : std::string(shown)) + '"' + (cut ? "..." : "");
}
