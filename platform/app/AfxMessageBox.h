#pragma once
// A message box over the main window, titled with the application's name; returns the button
// pressed (IDOK). Where nobody could close a box, the text goes to standard error as one line
// instead and the box's default answer is taken: in a run that shows no window (printing from
// the command line), which then fails, and in an unattended run (a screenshot, or no screen),
// whose status is left to the code that asked.

#include "object/AfxTypes.h"

inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_ICONSTOP = 0x0010;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK);
int AfxMessageBox(UINT textId, UINT type = MB_OK);
// A failure that a terminal's log should hold too: the box, and the same text as one line on
// standard error (only once where the box itself goes there).
void AfxReportFailure(LPCTSTR text);
