#pragma once
// Standard error as the program's lines reach it: whatever it is, a write never ends or stops
// the program. A reader that has gone (a pipe's or a socket's EPIPE, whose SIGPIPE is kept from
// the process), a full disk or a file size limit drops what is left of the text; so does a pipe
// or a terminal that takes nothing for a moment (a reader that has stopped reading).

#include <string_view>

// Writes text to standard error, as much of it as it takes.
void AfxWriteStandardError(std::string_view text);
