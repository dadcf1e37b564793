// Mavrix's resource script: menu, accelerators, toolbar, string table, pictures, icons and
// dialogs, by number. The pictures and the manifest are files in res/, built into the program
// through Qt's resource system (res/mavrix.qrc).

#include "MavrixDialogs.h"
#include "Resource.h"
#include "object/AfxRes.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"

namespace {

// clang-format off
constexpr MenuEntry mainMenu[] = {
    Popup(RC_TEXT("Menu", "&File")),
        MenuItem(RC_TEXT("Menu", "&New\tCtrl+N"), ID_FILE_NEW),
        MenuItem(RC_TEXT("Menu", "&Open...\tCtrl+O"), ID_FILE_OPEN),
        MenuItem(RC_TEXT("Menu", "&Save\tCtrl+S"), ID_FILE_SAVE),
        MenuItem(RC_TEXT("Menu", "Save &As..."), ID_FILE_SAVE_AS),
        MenuSeparator(),
        MenuItem(RC_TEXT("Menu", "&Print...\tCtrl+P"), ID_FILE_PRINT),
        MenuItem(RC_TEXT("Menu", "Print Pre&view"), ID_FILE_PRINT_PREVIEW),
        MenuItem(RC_TEXT("Menu", "P&rint Setup..."), ID_FILE_PRINT_SETUP),
        MenuSeparator(),
        MenuItem(RC_TEXT("Menu", "Recent File"), ID_FILE_MRU_FILE1, MF_GRAYED),
        MenuSeparator(),
        MenuItem(RC_TEXT("Menu", "E&xit"), ID_APP_EXIT),
    EndPopup(),
    Popup(RC_TEXT("Menu", "&Edit")),
        MenuItem(RC_TEXT("Menu", "&Undo\tCtrl+Z"), ID_EDIT_UNDO),
        MenuSeparator(),
        MenuItem(RC_TEXT("Menu", "Cu&t\tCtrl+X"), ID_EDIT_CUT),
        MenuItem(RC_TEXT("Menu", "&Copy\tCtrl+C"), ID_EDIT_COPY),
        MenuItem(RC_TEXT("Menu", "&Paste\tCtrl+V"), ID_EDIT_PASTE),
    EndPopup(),
    Popup(RC_TEXT("Menu", "&View")),
        MenuItem(RC_TEXT("Menu", "&Toolbar"), ID_VIEW_TOOLBAR),
        MenuItem(RC_TEXT("Menu", "&Status Bar"), ID_VIEW_STATUS_BAR),
    EndPopup(),
    Popup(RC_TEXT("Menu", "&Help")),
        MenuItem(RC_TEXT("Menu", "&About Mavrix..."), ID_APP_ABOUT),
    EndPopup(),
    Popup(RC_TEXT("Menu", "Our Work")),
        MenuItem(RC_TEXT("Menu", "Mavrix"), ID_OURWORK_MAVRIX),
    EndPopup(),
};

// clang-format on

constexpr MenuResource menus[] = {{IDR_MAINFRAME, mainMenu}};

// FVIRTKEY makes the entry match a key rather than a character. For letters the key code equals
// the capital, so 'N' with CTRL fires for Ctrl+N whether or not Caps Lock is on.
constexpr BYTE CTRL = FVIRTKEY | FCONTROL;
// The modifier is part of the match, so one key can serve several commands: Insert copies with
// CTRL and pastes with SHIFT, and F6 goes forward alone and back with SHIFT.
constexpr BYTE SHIFT = FVIRTKEY | FSHIFT;
// Used for Alt+Backspace, the second way to undo beside Ctrl+Z.
constexpr BYTE ALT = FVIRTKEY | FALT;

// clang-format off
constexpr AcceleratorEntry mainAccelerators[] = {
    {'N', CTRL, ID_FILE_NEW},
    {'O', CTRL, ID_FILE_OPEN},
    {'S', CTRL, ID_FILE_SAVE},
    {'P', CTRL, ID_FILE_PRINT},
    {'Z', CTRL, ID_EDIT_UNDO},
    {'X', CTRL, ID_EDIT_CUT},
    {'C', CTRL, ID_EDIT_COPY},
    {'V', CTRL, ID_EDIT_PASTE},
    {VK_BACK, ALT, ID_EDIT_UNDO},
    {VK_DELETE, SHIFT, ID_EDIT_CUT},
    {VK_INSERT, CTRL, ID_EDIT_COPY},
    {VK_INSERT, SHIFT, ID_EDIT_PASTE},
    {VK_F6, FVIRTKEY, ID_NEXT_PANE},
    {VK_F6, SHIFT, ID_PREV_PANE},
};
// clang-format on

constexpr AcceleratorResource accelerators[] = {{IDR_MAINFRAME, mainAccelerators}};

// Buttons take their pictures from the bitmap in this order, and a separator uses up none. Of the
// ten entries two are separators, which leaves eight pictures: ID_FILE_PRINT is the ninth entry
// but takes the seventh picture, starting at x = 6 * 16 = 96. Inserting or moving a button
// therefore means changing the bitmap in the same way.
constexpr UINT mainToolBarItems[] = {
    ID_FILE_NEW,  ID_FILE_OPEN,  ID_FILE_SAVE, ID_SEPARATOR,  ID_EDIT_CUT,
    ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT,
};

// 16 by 15 is the size of one button picture in pixels, not of the whole strip. LoadToolBar finds
// this entry and the bitmap below through the one number IDR_MAINFRAME, so the two must keep the
// same number.
constexpr ToolBarResource toolbars[] = {{IDR_MAINFRAME, 16, 15, mainToolBarItems}};

// One strip with the pictures side by side; eight buttons of 16 pixels need a width of at least
// 128.
constexpr BitmapResource bitmaps[] = {{IDR_MAINFRAME, ":/mavrix/Toolbar.bmp"}};

// Numbers need to be unique only within one kind of resource. IDR_MAINFRAME names a menu, an
// accelerator table, a toolbar, a bitmap, an icon and a string, and the document template asks for
// its parts by that single number.
constexpr IconResource icons[] = {
    {IDR_MAINFRAME, ":/mavrix/Mavrix.ico"},
    {IDR_MAVRIXTYPE, ":/mavrix/MavrixDoc.ico"},
};

// Shared by the sixteen consecutive entries 57616 to 57631, the recent file commands. The
// application keeps four recent files, so only the first four can come up in its menu.
constexpr const char* kOpenThisDocument = RC_TEXT("String", "Open this document");

// A command's string has the command's own number and two parts: the text before the newline is
// the status bar prompt, the text after it the toolbar tip. ID_FILE_NEW thus shows "Create a new
// document" below and "New" at the button. The IDR_MAINFRAME string is different: it holds the
// document template's seven fields, told apart by position alone. Its empty fields must keep their
// newlines, or Mavrix.Document would slide into a field with another meaning. The indicator
// strings are the pane texts themselves and have no second part.
constexpr StringResource strings[] = {
    {IDR_MAINFRAME, "Mavrix\n\nMavrix\n\n\nMavrix.Document\nMavrix.Document"},
    {AFX_IDS_APP_TITLE, "Mavrix"},
    {AFX_IDS_IDLEMESSAGE, RC_TEXT("String", "Ready")},
    {ID_FILE_NEW, RC_TEXT("String", "Create a new document\nNew")},
    {ID_FILE_OPEN, RC_TEXT("String", "Open an existing document\nOpen")},
    {ID_FILE_CLOSE, RC_TEXT("String", "Close the active document\nClose")},
    {ID_FILE_SAVE, RC_TEXT("String", "Save the active document\nSave")},
    {ID_FILE_SAVE_AS, RC_TEXT("String", "Save the active document with a new name\nSave As")},
    {ID_FILE_PAGE_SETUP, RC_TEXT("String", "Change the printing options\nPage Setup")},
    {ID_FILE_PRINT_SETUP,
     RC_TEXT("String", "Change the printer and printing options\nPrint Setup")},
    {ID_FILE_PRINT, RC_TEXT("String", "Print the active document\nPrint")},
    {ID_FILE_PRINT_PREVIEW, RC_TEXT("String", "Display full pages\nPrint Preview")},
    {57616, kOpenThisDocument},
    {57617, kOpenThisDocument},
    {57618, kOpenThisDocument},
    {57619, kOpenThisDocument},
    {57620, kOpenThisDocument},
    {57621, kOpenThisDocument},
    {57622, kOpenThisDocument},
    {57623, kOpenThisDocument},
    {57624, kOpenThisDocument},
    {57625, kOpenThisDocument},
    {57626, kOpenThisDocument},
    {57627, kOpenThisDocument},
    {57628, kOpenThisDocument},
    {57629, kOpenThisDocument},
    {57630, kOpenThisDocument},
    {57631, kOpenThisDocument},
    {ID_EDIT_CLEAR, RC_TEXT("String", "Erase the selection\nErase")},
    {ID_EDIT_CLEAR_ALL, RC_TEXT("String", "Erase everything\nErase All")},
    {ID_EDIT_COPY, RC_TEXT("String", "Copy the selection and put it on the Clipboard\nCopy")},
    {ID_EDIT_CUT, RC_TEXT("String", "Cut the selection and put it on the Clipboard\nCut")},
    {ID_EDIT_FIND, RC_TEXT("String", "Find the specified text\nFind")},
    {ID_EDIT_PASTE, RC_TEXT("String", "Insert Clipboard contents\nPaste")},
    {ID_EDIT_REPEAT, RC_TEXT("String", "Repeat the last action\nRepeat")},
    {ID_EDIT_REPLACE, RC_TEXT("String", "Replace specific text with different text\nReplace")},
    {ID_EDIT_SELECT_ALL, RC_TEXT("String", "Select the entire document\nSelect All")},
    {ID_EDIT_UNDO, RC_TEXT("String", "Undo the last action\nUndo")},
    {ID_EDIT_REDO, RC_TEXT("String", "Redo the previously undone action\nRedo")},
    {ID_WINDOW_SPLIT, RC_TEXT("String", "Split the active window into panes\nSplit")},
    {ID_APP_ABOUT,
     RC_TEXT("String", "Display program information, version number and copyright\nAbout")},
    {ID_APP_EXIT, RC_TEXT("String", "Quit the application; prompts to save documents\nExit")},
    {ID_NEXT_PANE, RC_TEXT("String", "Switch to the next window pane\nNext Pane")},
    {ID_PREV_PANE, RC_TEXT("String", "Switch back to the previous window pane\nPrevious Pane")},
    {ID_INDICATOR_EXT, RC_TEXT("String", "EXT")},
    {ID_INDICATOR_CAPS, RC_TEXT("String", "CAP")},
    {ID_INDICATOR_NUM, RC_TEXT("String", "NUM")},
    {ID_INDICATOR_SCRL, RC_TEXT("String", "SCRL")},
    {ID_INDICATOR_OVR, RC_TEXT("String", "OVR")},
    {ID_INDICATOR_REC, RC_TEXT("String", "REC")},
    {ID_VIEW_TOOLBAR, RC_TEXT("String", "Show or hide the toolbar\nToggle ToolBar")},
    {ID_VIEW_STATUS_BAR, RC_TEXT("String", "Show or hide the status bar\nToggle StatusBar")},
    // The system menu's prompts.
    {61184, RC_TEXT("String", "Change the window size")},
    {61185, RC_TEXT("String", "Change the window position")},
    {61186, RC_TEXT("String", "Reduce the window to an icon")},
    {61187, RC_TEXT("String", "Enlarge the window to full size")},
    {61188, RC_TEXT("String", "Switch to the next document window")},
    {61189, RC_TEXT("String", "Switch to the previous document window")},
    {61190, RC_TEXT("String", "Close the active window and prompts to save the documents")},
    {61202, RC_TEXT("String", "Restore the window to normal size")},
    {61203, RC_TEXT("String", "Activate Task List")},
};

} // namespace

// Gathers the tables into the one object through which they are looked up; a new table has no
// effect until it is named here. The initialisers must stay in the order in which ResourceScript
// declares its members, as C++ requires. The dialogs come from their own source file, and the
// arrays are static, so they last as long as the program.
const ResourceScript afxResourceScript{
    .version = "1.0.0.1",
    .strings = strings,
    .bitmaps = bitmaps,
    .dialogs = mavrixDialogs,
    .menus = menus,
    .accelerators = accelerators,
    .toolbars = toolbars,
    .icons = icons,
};
