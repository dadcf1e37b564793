#pragma once
// A message box over the main window, titled with the application's name; returns the button
// pressed (IDOK). Where nobody could close a box, the text goes to standard error as one line
// instead and the box's default answer is taken: in a run that shows no window (printing from
// the command line), which then fails, and in an unattended run (a screenshot, or no screen),
// whose status is left to the code that asked. The box shows its text as plain text, never as
// markup.

#include "object/AfxTypes.h"
#include "object/CString.h"

#include <initializer_list>
#include <string_view>

inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_ICONSTOP = 0x0010;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONINFORMATION = 0x0040;

// A message's text for the box and for a terminal line. The message's own line breaks break
// the box's lines and are spaces in the terminal line. Outside texts put in its "%1" to "%9"
// places (names of files and printers, a server's answer) show their control characters as
// symbols in the box and escaped in the line, so a line break in a name never passes for the
// message's own.
class AfxMessage {
public:
    AfxMessage(LPCTSTR text); // the program's own text; any control character in it shows
    AfxMessage(const CString& text) : AfxMessage(static_cast<LPCTSTR>(text)) {}
    AfxMessage(LPCTSTR format, std::initializer_list<std::string_view> outside);

    AfxMessage& operator+=(const AfxMessage& more);

    const CString& BoxText() const { return m_boxText; }
    const CString& Line() const { return m_line; } // raw: the writer escapes it

private:
    CString m_boxText;
    CString m_line;
};

int AfxMessageBox(const AfxMessage& message, UINT type = MB_OK);
int AfxMessageBox(UINT textId, UINT type = MB_OK);
// A failure that a terminal's log should hold too: the box, and the same text as one line on
// standard error (only once where the box itself goes there).
void AfxReportFailure(const AfxMessage& message);
