#pragma once
// Tells the user what was wrong with the cell files: each problem on standard error at once,
// and all of them in one warning box over the window once the window is showing. The box does
// not block; it goes with the window. An unattended run (a screenshot, or no screen) shows no
// box.

#include <string>
#include <vector>

class CWnd;

inline constexpr const char* kCellFileProblemsName = "cellFileProblems"; // the box's object name

void ReportCellFileProblems(CWnd* window, const std::vector<std::string>& problems);
