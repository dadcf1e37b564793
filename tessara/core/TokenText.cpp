/*
 * Shortens and quotes a token for messages.
 */
#include "TokenText.h"

#include "CoreText.h"
#include "IntegerScanner.h"
#include "object/TextArguments.h"

std::string_view TokenExcerpt(std::string_view token) {
    return token.substr(0, IntegerScanner::kLongestToken);
}

const char* QuoteFormat(std::string_view token) {
    // The scanner keeps up to 41 bytes of a token, so the one byte beyond the excerpt is what
    // brings on the dots.
    return token.size() > TokenExcerpt(token).size() ? CORE_TEXT("CellFiles", "\"%1\"...")
                                                     : CORE_TEXT("CellFiles", "\"%1\"");
}

std::string QuotedToken(std::string_view token) {
    return WithArguments(QuoteFormat(token), {TokenExcerpt(token)});
}
