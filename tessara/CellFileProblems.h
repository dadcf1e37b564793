#pragma once
// Tells the user what was wrong with the cell files, in their language: each problem on
// standard error at once, and all of them in one warning box over the window once the window
// is showing. The box does not block; it goes with the window. An unattended run (a screenshot,
// or no screen) shows no box.

#include "CellFileProblem.h"

#include <QString>

#include <vector>

class CWnd;

inline constexpr const char* kCellFileProblemsName = "cellFileProblems"; // the box's object name

// The problem as the user reads it in a window: control characters in its token as symbols.
QString CellFileProblemText(const CellFileProblem& problem);

void ReportCellFileProblems(CWnd* window, const std::vector<CellFileProblem>& problems);
