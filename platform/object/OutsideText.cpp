#include "object/OutsideText.h"

#include "object/StandardError.h"

#include <cstdio>

namespace {

// The length of the valid UTF-8 sequence at the start of text, or 0 when it is not one
// (overlong forms, surrogates and values above U+10FFFF are not).
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    }
    return length;
}

// The code point of one valid UTF-8 character.
char32_t CodePoint(std::string_view character) {
    const auto byte = [&character](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(character[i]));
    };
    if (character.size() == 1)
        return byte(0);
    const char32_t leadBits[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t code = byte(0) & leadBits[character.size()];
    for (std::size_t i = 1; i < character.size(); ++i)
        code = (code << 6) | (byte(i) & 0x3F);
    return code;
}

// Characters that are not drawn but act on the text around them: the C1 controls, the
// zero-width characters and the direction marks, the line and paragraph separators, the
// direction embeddings, overrides and isolates, and the byte-order mark. A separator starts a
// line; an override turns "invoice\u202efdp.txt" into "invoicetxt.pdf".
bool IsUnseenControl(char32_t code) {
    return (code >= 0x80 && code <= 0x9F) || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) ||
           code == 0xFEFF;
}

bool IsHexDigit(std::string_view character) {
    const char c = character.size() == 1 ? character[0] : '\0';
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

std::string Escaped(unsigned char byte) {
    switch (byte) {
    case 0x1B:
        return "\\e";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        return escaped;
    }
}

// Calls plain(character) for each UTF-8 character that is no control of either kind,
// control(byte) for each control byte, invalid(byte) for each byte that is not UTF-8, and
// unseen(code) for each unseen control.
template <typename Plain, typename Control, typename Invalid, typename Unseen>
void Walk(std::string_view text, Plain plain, Control control, Invalid invalid, Unseen unseen) {
    while (!text.empty()) {
        const std::size_t length = Utf8Length(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        if (length == 0)
            invalid(lead);
        else if (length == 1 && (lead < 0x20 || lead == 0x7F))
            control(lead);
        else if (const char32_t code = CodePoint(text.substr(0, length)); IsUnseenControl(code))
            unseen(code);
        else
            plain(text.substr(0, length));
        text.remove_prefix(length == 0 ? 1 : length);
    }
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (code & 0x3F));
}

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

std::string AfxTerminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool afterHexEscape = false; // a hexadecimal digit here would read as part of that escape
    const auto escape = [&out, &afterHexEscape](unsigned char byte) {
        const std::string escaped = Escaped(byte);
        afterHexEscape = escaped[1] == 'x';
        out += escaped;
    };
    Walk(
        text,
        [&](std::string_view character) {
            if (afterHexEscape && IsHexDigit(character)) {
                escape(static_cast<unsigned char>(character[0]));
                return;
            }
            afterHexEscape = false;
            out += character == "\\" ? std::string_view("\\\\") : character;
        },
        escape, escape,
        [&out, &afterHexEscape](char32_t code) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(code));
            out += escaped;
            afterHexEscape = false;
        });
    return out;
}

void AfxWriteErrorLine(std::string_view line) {
    AfxWriteStandardError(AfxTerminalText(line) + '\n');
}

std::string AfxVisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto replaced = [&out](auto) { AppendUtf8(out, kReplacement); };
    Walk(
        text, [&out](std::string_view character) { out += character; },
        [&out](unsigned char byte) { AppendUtf8(out, byte == 0x7F ? 0x2421 : 0x2400 + byte); },
        replaced, replaced);
    return out;
}
