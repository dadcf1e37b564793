#include "TokenText.h"

namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string HexEscape(unsigned char byte) {
    constexpr char kDigits[] = "0123456789abcdef";
    return {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xf]};
}

} // namespace

std::string QuotedToken(std::string_view token, std::size_t longest) {
    std::string text = "\"";
    bool afterHexEscape = false;
    for (char c : token.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(c);
        const bool hexEscape = byte < 0x20 || byte >= 0x7f || (afterHexEscape && IsHexDigit(c));
        if (c == '\\' || c == '"')
            text += {'\\', c};
        else if (byte == 0x1b)
            text += "\\e";
        else if (hexEscape)
            text += HexEscape(byte);
        else
            text += c;
        afterHexEscape = hexEscape && byte != 0x1b;
    }
    text += '"';
    if (token.size() > longest)
        text += "...";
    return text;
}
