// Mavrix's dialog templates, as a resource script's DIALOGEX statements give them.

#include "MavrixDialogs.h"

#include "resource/ResourceText.h"

namespace {

using enum DialogControlKind;

// The base of the other styles here; without WS_VISIBLE a control would exist but not show.
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
// ES_AUTOHSCROLL lets a number longer than the box scroll sideways instead of stopping the typing
// at the right edge.
constexpr DWORD BOX = CHILD | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
// A label with a frame: it looks like a box, but takes no typing and is no tab stop.
constexpr DWORD RESULT = CHILD | SS_LEFT | WS_BORDER | WS_GROUP;
constexpr DWORD GROUP = CHILD | BS_GROUPBOX;

// Each row gives kind, number, text, left, top, width, height and style, measured in dialog units.
// The icon's text is a resource number written with #, and its last field supplies a readable
// name.
constexpr DialogControl aboutControls[] = {
    {Static, IDC_STATIC, "#128", 11, 17, 20, 20, CHILD | SS_ICON, "Mavrix"},
    {Static, IDC_STATIC, RC_TEXT("Dialog", "Mavrix Version 1.0"), 40, 10, 119, 8,
     CHILD | SS_LEFT | SS_NOPREFIX | WS_GROUP},
    {Static, IDC_STATIC, RC_TEXT("Dialog", "A 3x3 matrix workbench"), 40, 25, 119, 8,
     CHILD | SS_LEFT | WS_GROUP},
    {Button, IDOK, RC_TEXT("Dialog", "OK"), 178, 7, 50, 16,
     CHILD | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
};

// The order of the rows is also the tab order. The numbers from 1000 on must agree with
// IDC_COMPUTE, IDC_A11, IDC_B1 and IDC_X1, because CGaussDlg computes control numbers from them: b
// 3 is 1010 + 2 = 1012. OK is the default button, so Enter in an edit box presses OK, not Compute.
constexpr DialogControl gaussControls[] = {
    {Button, IDOK, RC_TEXT("Dialog", "OK"), 289, 129, 50, 16,
     CHILD | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {Button, IDCANCEL, RC_TEXT("Dialog", "Cancel"), 351, 129, 50, 16,
     CHILD | BS_PUSHBUTTON | WS_TABSTOP},
    {Button, 1000, RC_TEXT("Dialog", "Compute"), 124, 122, 108, 28,
     CHILD | BS_PUSHBUTTON | WS_TABSTOP},
    {Edit, 1001, "", 41, 35, 52, 14, BOX, RC_TEXT("Dialog", "A row 1 column 1")},
    {Edit, 1002, "", 114, 35, 52, 14, BOX, RC_TEXT("Dialog", "A row 1 column 2")},
    {Edit, 1003, "", 183, 35, 52, 14, BOX, RC_TEXT("Dialog", "A row 1 column 3")},
    {Edit, 1004, "", 41, 59, 52, 14, BOX, RC_TEXT("Dialog", "A row 2 column 1")},
    {Edit, 1005, "", 114, 59, 52, 14, BOX, RC_TEXT("Dialog", "A row 2 column 2")},
    {Edit, 1006, "", 183, 59, 52, 14, BOX, RC_TEXT("Dialog", "A row 2 column 3")},
    {Edit, 1007, "", 41, 84, 52, 14, BOX, RC_TEXT("Dialog", "A row 3 column 1")},
    {Edit, 1008, "", 114, 84, 52, 14, BOX, RC_TEXT("Dialog", "A row 3 column 2")},
    {Edit, 1009, "", 183, 84, 52, 14, BOX, RC_TEXT("Dialog", "A row 3 column 3")},
    {Edit, 1010, "", 269, 36, 52, 14, BOX, RC_TEXT("Dialog", "b 1")},
    {Edit, 1011, "", 269, 60, 52, 14, BOX, RC_TEXT("Dialog", "b 2")},
    {Edit, 1012, "", 269, 86, 52, 14, BOX, RC_TEXT("Dialog", "b 3")},
    {Static, 1013, "", 350, 37, 60, 13, RESULT, RC_TEXT("Dialog", "x 1")},
    {Static, 1014, "", 350, 61, 60, 13, RESULT, RC_TEXT("Dialog", "x 2")},
    {Static, 1015, "", 349, 87, 60, 13, RESULT, RC_TEXT("Dialog", "x 3")},
    {Button, IDC_STATIC, RC_TEXT("Dialog", "Matrix A"), 21, 21, 225, 87, GROUP},
    {Button, IDC_STATIC, RC_TEXT("Dialog", "Vector b"), 255, 20, 78, 88, GROUP},
    {Button, IDC_STATIC, RC_TEXT("Dialog", "Vector x Solution"), 341, 21, 80, 87, GROUP},
};

// Dialog units scale with the font, so another face or point size changes the pixel size of the
// whole dialog.
constexpr DialogTemplate dialogs[] = {
    {100, RC_TEXT("Dialog", "About Mavrix"), 0, 0, 235, 55, "MS Shell Dlg", 8,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS, aboutControls},
    {IDD_GAUSS_DIALOG, RC_TEXT("Dialog", "Mavrix: Gauss Elimination Method"), 0, 0, 441, 173,
     "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
     gaussControls},
};

} // namespace

// Only a view of the static array. It is a constant initialiser, so it is ready before the
// resource script in another source file reads it during start-up.
const std::span<const DialogTemplate> mavrixDialogs(dialogs);
