// Mavrix's resource script: menu, accelerators, toolbar, string table, pictures, icons and
// dialogs, by number. The pictures and the manifest are files in res/, built into the program
// through Qt's resource system (res/mavrix.qrc).

#include "MavrixDialogs.h"
#include "Resource.h"
#include "object/AfxRes.h"
#include "resource/Resources.h"

namespace {

// clang-format off
constexpr MenuEntry mainMenu[] = {
    Popup("&File"),
        MenuItem("&New\tCtrl+N", ID_FILE_NEW),
        MenuItem("&Open...\tCtrl+O", ID_FILE_OPEN),
        MenuItem("&Save\tCtrl+S", ID_FILE_SAVE),
        MenuItem("Save &As...", ID_FILE_SAVE_AS),
        MenuSeparator(),
        MenuItem("&Print...\tCtrl+P", ID_FILE_PRINT),
        MenuItem("Print Pre&view", ID_FILE_PRINT_PREVIEW),
        MenuItem("P&rint Setup...", ID_FILE_PRINT_SETUP),
        MenuSeparator(),
        MenuItem("Recent File", ID_FILE_MRU_FILE1, MF_GRAYED),
        MenuSeparator(),
        MenuItem("E&xit", ID_APP_EXIT),
    EndPopup(),
    Popup("&Edit"),
        MenuItem("&Undo\tCtrl+Z", ID_EDIT_UNDO),
        MenuSeparator(),
        MenuItem("Cu&t\tCtrl+X", ID_EDIT_CUT),
        MenuItem("&Copy\tCtrl+C", ID_EDIT_COPY),
        MenuItem("&Paste\tCtrl+V", ID_EDIT_PASTE),
    EndPopup(),
    Popup("&View"),
        MenuItem("&Toolbar", ID_VIEW_TOOLBAR),
        MenuItem("&Status Bar", ID_VIEW_STATUS_BAR),
    EndPopup(),
    Popup("&Help"),
        MenuItem("&About Mavrix...", ID_APP_ABOUT),
    EndPopup(),
    Popup("Our Work"),
        MenuItem("Mavrix", ID_OURWORK_MAVRIX),
    EndPopup(),
};

// clang-format on

constexpr MenuResource menus[] = {{IDR_MAINFRAME, mainMenu}};

constexpr BYTE CTRL = FVIRTKEY | FCONTROL;
constexpr BYTE SHIFT = FVIRTKEY | FSHIFT;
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

constexpr UINT mainToolBarItems[] = {
    ID_FILE_NEW,  ID_FILE_OPEN,  ID_FILE_SAVE, ID_SEPARATOR,  ID_EDIT_CUT,
    ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT,
};

constexpr ToolBarResource toolbars[] = {{IDR_MAINFRAME, 16, 15, mainToolBarItems}};

constexpr BitmapResource bitmaps[] = {{IDR_MAINFRAME, ":/mavrix/Toolbar.bmp"}};

constexpr IconResource icons[] = {
    {IDR_MAINFRAME, ":/mavrix/Mavrix.ico"},
    {IDR_MAVRIXTYPE, ":/mavrix/MavrixDoc.ico"},
};

constexpr const char* kOpenThisDocument = "Open this document";

constexpr StringResource strings[] = {
    {IDR_MAINFRAME, "Mavrix\n\nMavrix\n\n\nMavrix.Document\nMavrix.Document"},
    {AFX_IDS_APP_TITLE, "Mavrix"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_CLOSE, "Close the active document\nClose"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
    {ID_FILE_PAGE_SETUP, "Change the printing options\nPage Setup"},
    {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup"},
    {ID_FILE_PRINT, "Print the active document\nPrint"},
    {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview"},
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
    {ID_EDIT_CLEAR, "Erase the selection\nErase"},
    {ID_EDIT_CLEAR_ALL, "Erase everything\nErase All"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_FIND, "Find the specified text\nFind"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {ID_EDIT_REPEAT, "Repeat the last action\nRepeat"},
    {ID_EDIT_REPLACE, "Replace specific text with different text\nReplace"},
    {ID_EDIT_SELECT_ALL, "Select the entire document\nSelect All"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_EDIT_REDO, "Redo the previously undone action\nRedo"},
    {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit"},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
    {ID_INDICATOR_EXT, "EXT"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_INDICATOR_OVR, "OVR"},
    {ID_INDICATOR_REC, "REC"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    // The system menu's prompts.
    {61184, "Change the window size"},
    {61185, "Change the window position"},
    {61186, "Reduce the window to an icon"},
    {61187, "Enlarge the window to full size"},
    {61188, "Switch to the next document window"},
    {61189, "Switch to the previous document window"},
    {61190, "Close the active window and prompts to save the documents"},
    {61202, "Restore the window to normal size"},
    {61203, "Activate Task List"},
};

} // namespace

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
