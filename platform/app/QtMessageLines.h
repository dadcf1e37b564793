#pragma once
// Qt's own messages as lines on standard error, through the one writer that escapes what
// could act on a terminal, from the program's first line on. While Qt starts its display
// platform they are held back: when the platform cannot start, or starts with no screen, Qt
// would print several lines and abort; the program says so in one line instead and ends with
// status 1.

#include <string>

// Installs the handler for the program so named; called first thing.
void InstallQtMessageLines(std::string program);

// Around the making of the application object, which starts the display platform: what Qt
// says meanwhile is held, and written once the platform has started with a screen.
void BeginPlatformStart();
void EndPlatformStart();
