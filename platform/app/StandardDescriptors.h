#pragma once
// Standard input, output and error, each open from the program's first line. A launcher may
// start a program with one of them closed (`2>&-`); the next file or connection opened would then
// take its number, and lines meant for standard error would go into it: into the X server's
// protocol, say, so that no window ever shows.

// Opens each of the three that is closed on /dev/null; called first thing.
void OpenClosedStandardDescriptors();
