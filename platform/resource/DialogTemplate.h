#pragma once
// Dialog templates as data: a header and a table of controls, in dialog units, as a resource
// script's DIALOGEX statement gives them. CDialog builds its window from one by number.
//
// A static icon control (SS_ICON) names its icon resource in its text, as "#128"; the picture
// comes from the program's icon table (AfxFindIconPath). Without such an icon it stays empty.

#include "object/AfxTypes.h"

#include <span>

// Dialog styles.
inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_FIXEDSYS = 0x0008;

// Button styles; the low four bits are the button's kind.
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_GROUPBOX = 0x0007;
inline constexpr DWORD BS_TYPEMASK = 0x000F;

// Edit styles.
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_READONLY = 0x0800;

// Static styles; the low five bits are the static's kind.
inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;
inline constexpr DWORD SS_ICON = 0x0003;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x000C;
inline constexpr DWORD SS_TYPEMASK = 0x001F;
inline constexpr DWORD SS_NOPREFIX = 0x0080;

// The window class a control belongs to; its styles say what it is within the class.
enum class DialogControlKind { Button, Edit, Static };

struct DialogControl {
    DialogControlKind kind;
    int id; // IDC_STATIC (-1) for controls that no code addresses
    const char* text;
    int x; // position and size in dialog units
    int y;
    int cx;
    int cy;
    DWORD style;                          // WS_CHILD | WS_VISIBLE and the rest
    const char* accessibleName = nullptr; // what screen readers call a control with no text
};

struct DialogTemplate {
    UINT id;
    const char* caption;
    int x; // position and size of the client area in dialog units
    int y;
    int cx;
    int cy;
    const char* fontName; // "MS Shell Dlg" and "MS Sans Serif" stand for the system's font
    int pointSize;
    DWORD style;
    std::span<const DialogControl> controls; // template order, which is also the tab order
};

const DialogTemplate* AfxFindDialogTemplate(UINT id); // null when the program has no such dialog
