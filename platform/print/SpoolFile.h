#pragma once
// Internal: a file with no name in the temporary folder, for pages on their way elsewhere. It is
// removed from the folder as soon as it is made, so only its descriptor holds it and nothing is
// left behind however the program ends. The folder is TMPDIR's, or /tmp where TMPDIR names no
// folder, as other programs treat it.

#include <QString>

// A descriptor open for reading and writing; -1 with failure saying why, the folder named.
int OpenSpoolFile(QString& failure);
