#pragma once
// Internal: a conversation with the print server, run off the GUI thread while a window waits
// for it, so that the window goes on painting and the program answers signals and the end of
// its display at once. After a moment a box says what is waited for and offers Cancel, which
// cuts the conversation; so does every loop's end (SIGTERM, the end of the session). Without a
// window on screen it runs where it is called, as a command line's printing waits anyway.

#include <functional>

class PrintServer;

// Connects server, then runs conversation on it; returns once it has returned, Cut or not.
void WaitForServer(PrintServer& server, const std::function<void()>& conversation);
