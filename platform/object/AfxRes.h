#pragma once
// The numbers of the layer's standard commands, control bars, status-bar indicators, bar
// styles and its own strings. Programs use them in their resource tables and message maps.

#include "object/AfxTypes.h"

// File commands.
inline constexpr UINT ID_FILE_NEW = 57600;
inline constexpr UINT ID_FILE_OPEN = 57601;
inline constexpr UINT ID_FILE_CLOSE = 57602;
inline constexpr UINT ID_FILE_SAVE = 57603;
inline constexpr UINT ID_FILE_SAVE_AS = 57604;
inline constexpr UINT ID_FILE_PAGE_SETUP = 57605;
inline constexpr UINT ID_FILE_PRINT_SETUP = 57606;
inline constexpr UINT ID_FILE_PRINT = 57607;
inline constexpr UINT ID_FILE_PRINT_DIRECT = 57608;
inline constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr UINT ID_FILE_MRU_FILE1 = 57616;
inline constexpr UINT ID_FILE_MRU_FILE16 = 57631;
inline constexpr bool IsRecentFileCommand(UINT id) {
    return id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE16;
}

// Edit commands.
inline constexpr UINT ID_EDIT_CLEAR = 57632;
inline constexpr UINT ID_EDIT_CLEAR_ALL = 57633;
inline constexpr UINT ID_EDIT_COPY = 57634;
inline constexpr UINT ID_EDIT_CUT = 57635;
inline constexpr UINT ID_EDIT_FIND = 57636;
inline constexpr UINT ID_EDIT_PASTE = 57637;
inline constexpr UINT ID_EDIT_REPEAT = 57640;
inline constexpr UINT ID_EDIT_REPLACE = 57641;
inline constexpr UINT ID_EDIT_SELECT_ALL = 57642;
inline constexpr UINT ID_EDIT_UNDO = 57643;
inline constexpr UINT ID_EDIT_REDO = 57644;

// Window, application and view commands.
inline constexpr UINT ID_WINDOW_SPLIT = 57653;
inline constexpr UINT ID_APP_ABOUT = 57664;
inline constexpr UINT ID_APP_EXIT = 57665;
inline constexpr UINT ID_NEXT_PANE = 57680;
inline constexpr UINT ID_PREV_PANE = 57681;
inline constexpr UINT ID_VIEW_TOOLBAR = 59392;
inline constexpr UINT ID_VIEW_STATUS_BAR = 59393;

// The buttons of the print preview bar.
inline constexpr UINT AFX_ID_PREVIEW_CLOSE = 58112;
inline constexpr UINT AFX_ID_PREVIEW_NUMPAGE = 58113;
inline constexpr UINT AFX_ID_PREVIEW_NEXT = 58114;
inline constexpr UINT AFX_ID_PREVIEW_PREV = 58115;
inline constexpr UINT AFX_ID_PREVIEW_PRINT = 58116;
inline constexpr UINT AFX_ID_PREVIEW_ZOOMIN = 58117;
inline constexpr UINT AFX_ID_PREVIEW_ZOOMOUT = 58118;

// Child-window numbers of the frame's parts; a bar's number is the command that toggles it.
inline constexpr UINT AFX_IDW_TOOLBAR = 59392;
inline constexpr UINT AFX_IDW_STATUS_BAR = 59393;
inline constexpr UINT AFX_IDW_PANE_FIRST = 59648;

// Status-bar panes.
inline constexpr UINT ID_SEPARATOR = 0; // the message pane
inline constexpr UINT ID_INDICATOR_EXT = 59136;
inline constexpr UINT ID_INDICATOR_CAPS = 59137;
inline constexpr UINT ID_INDICATOR_NUM = 59138;
inline constexpr UINT ID_INDICATOR_SCRL = 59139;
inline constexpr UINT ID_INDICATOR_OVR = 59140;
inline constexpr UINT ID_INDICATOR_REC = 59141;

// Control bar styles.
inline constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
inline constexpr DWORD CBRS_BORDER_TOP = 0x0200;
inline constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
inline constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;
inline constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
inline constexpr DWORD CBRS_GRIPPER = 0x00400000;
inline constexpr DWORD TBSTYLE_FLAT = 0x0800;

// The layer's own strings (see LayerStrings.cpp).
inline constexpr UINT AFX_IDS_UNTITLED = 61440;
inline constexpr UINT AFX_IDS_ALLFILTER = 61441;
inline constexpr UINT AFX_IDS_OPENFILE = 61442;
inline constexpr UINT AFX_IDS_SAVEFILE = 61443;
inline constexpr UINT AFX_IDS_RECENT_FILE = 61444;
inline constexpr UINT AFX_IDS_PRINTSETUP = 61445;
inline constexpr UINT AFX_IDS_WAITING_FOR_SERVER = 61446;
inline constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 61696;
inline constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 61697;
inline constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 61698;
inline constexpr UINT AFX_IDP_UNREG_DONE = 61699;
inline constexpr UINT AFX_IDP_UNREG_FAILURE = 61700;
inline constexpr UINT AFX_IDP_NO_PRINTER = 61701;
inline constexpr UINT AFX_IDP_NO_SUCH_PRINTER = 61702;
inline constexpr UINT AFX_IDP_FAILED_TO_PRINT = 61703;
inline constexpr UINT AFX_IDP_PRINT_REFUSED = 61704;
inline constexpr UINT AFX_IDP_NO_PAGES_CHOSEN = 61705;
inline constexpr UINT AFX_IDP_PRINT_SERVER_SILENT = 61706;
inline constexpr UINT AFX_IDP_NO_DEFAULT_PRINTER = 61707;
inline constexpr UINT AFX_IDP_PRINT_UNCONFIRMED = 61708;
inline constexpr UINT AFX_IDP_PRINT_SERVER_UNREACHABLE = 61709;
inline constexpr UINT AFX_IDP_FILE_LEFT_AS_IT_WAS = 61720;
