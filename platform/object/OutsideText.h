#pragma once
// Text that comes from outside the program (file, printer and folder names, environment
// variables, what a server answers) shown where it could do harm. A terminal line gets it with
// every control character and every byte that is not UTF-8 escaped, so the terminal shows it
// and obeys nothing in it; a window (caption, menu, message box) gets it with control
// characters as visible symbols.

#include <string>
#include <string_view>

// One line for a terminal: "\\" for a backslash, "\e", "\n", "\r", "\t" for those, "\xHH" for
// other control bytes and for bytes that are not UTF-8, "\u0080" to "\u009f" for the C1
// controls. A hexadecimal digit right after a "\x" escape is escaped too, since C reads every
// hexadecimal digit after "\x": so every escape reads back as exactly one byte or character.
std::string AfxTerminalText(std::string_view text);

// Writes AfxTerminalText(line) and a line end to standard error.
void AfxWriteErrorLine(std::string_view line);

// For captions, menus and boxes: a control character shows as its symbol (U+2400 to U+241F,
// U+2421 for DEL, so ESC is "␛" and a line end "␊"), a C1 control and a byte that is not UTF-8
// as U+FFFD.
std::string AfxVisibleText(std::string_view text);
