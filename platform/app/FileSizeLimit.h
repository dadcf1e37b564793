#pragma once
// A file size limit (ulimit -f) met as any other failed write. By default SIGXFSZ ends the
// program at the first write past the limit, silently, leaving a half-written file and a lock
// beside the settings; caught, that write fails with EFBIG ("File too large"), which the program
// reports and cleans up after as it does a full disk. The signal is counted, for the writers
// that lose the error (QSettings).

// Catches SIGXFSZ for the run; called first thing. A program it starts gets the default again.
void CountFileSizeLimitHits();

// How many writes have met the limit so far.
int FileSizeLimitHits();
