#pragma once
// Internal: a call made from the program's own event loop, never from a loop nested in it (a
// wait for the print server, a modal dialog), as the code that runs such a loop still uses the
// windows the call may take down. Asked for inside one, it is made once that loop has ended.

#include <functional>

class QObject;

// Queued: made later on context's thread, unless context is gone by then.
void CallFromTopLoop(QObject* context, std::function<void()> call);
