#pragma once
// The signals that end a run, held from the program's first line until the run's endings are in
// place (RunEndings), so that one sent while the program starts ends it only once it can save
// what it has: the document named on the command line is then in the saved recent-file list.
// Held means blocked: a signal sent meanwhile waits and is delivered on release. One blocked or
// ignored when the program started stays so. A process started by fork meanwhile, from any
// thread, gets them unblocked again, as the program was started.

#include <array>
#include <csignal>

inline constexpr std::array kEndingSignals = {SIGTERM, SIGHUP, SIGINT};

// Blocks them; called first thing.
void HoldEndingSignals();

// Unblocks what HoldEndingSignals blocked: a signal held is delivered now, to the endings'
// handler once they are installed, or else by its default action, which ends the process by it.
void ReleaseEndingSignals();
