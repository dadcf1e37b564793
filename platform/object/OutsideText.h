#pragma once
// Text that comes from outside the program (file, printer and folder names, environment
// variables, what a server answers) shown where it could do harm. A terminal line gets it with
// every control character and every byte that is not UTF-8 escaped, so the terminal shows it
// and obeys nothing in it; a window (caption, menu, message box) gets it with control
// characters as visible symbols.

#include <string>
#include <string_view>

// One line for a terminal: "\\" for a backslash, "\e", "\n", "\r", "\t" for those, "\xHH" for
// other control bytes and for bytes that are not UTF-8, "\uHHHH" for the unseen controls: the C1
// controls ("\u009b"), the zero-width characters and direction marks U+200B to U+200F, the line
// and paragraph separators U+2028 and U+2029, the direction embeddings and overrides U+202A to
// U+202E, the isolates U+2066 to U+2069 and the byte-order mark U+FEFF. A hexadecimal digit right
// after a "\x" escape is escaped too, since C reads every hexadecimal digit after "\x": so every
// escape reads back as exactly one byte or character.
std::string AfxTerminalText(std::string_view text);

// Writes AfxTerminalText(line) and a line end to standard error.
void AfxWriteErrorLine(std::string_view line);

// For captions, menus and boxes: a control character shows as its symbol (U+2400 to U+241F,
// U+2421 for DEL, so ESC is "␛" and a line end "␊"), an unseen control and a byte that is not
// UTF-8 as U+FFFD.
std::string AfxVisibleText(std::string_view text);
