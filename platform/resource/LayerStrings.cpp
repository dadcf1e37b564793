// The layer's own texts, numbered from 61440 up. A program's string table may give its own
// text for any of these numbers; AfxFindString looks there first.

#include "object/AfxRes.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"

namespace {

const StringResource layerStrings[] = {
    {AFX_IDS_UNTITLED, RC_TEXT("String", "Untitled")},
    // Every file, with a dot in its name or not.
    {AFX_IDS_ALLFILTER, RC_TEXT("String", "All Files (*)")},
    {AFX_IDS_OPENFILE, RC_TEXT("String", "Open")},
    {AFX_IDS_SAVEFILE, RC_TEXT("String", "Save As")},
    {AFX_IDS_RECENT_FILE, RC_TEXT("String", "Recent File")},
    {AFX_IDS_PRINTSETUP, RC_TEXT("String", "Print Setup")},
    {AFX_IDS_WAITING_FOR_SERVER, RC_TEXT("String", "Waiting for the print server \"%1\"...")},
    {AFX_IDP_FAILED_TO_CREATE_DOC, RC_TEXT("String", "Failed to create empty document.")},
    {AFX_IDP_FAILED_TO_OPEN_DOC, RC_TEXT("String", "Cannot open the file \"%1\":\n%2.")},
    {AFX_IDP_FAILED_TO_SAVE_DOC, RC_TEXT("String", "Cannot save the file \"%1\":\n%2.")},
    // Added to the above when the file was there and was not touched.
    {AFX_IDP_FILE_LEFT_AS_IT_WAS, RC_TEXT("String", "The file was left as it was.")},
    {AFX_IDP_UNREG_DONE,
     RC_TEXT("String",
             "System registry entries have been removed and the INI file (if any) was deleted.")},
    {AFX_IDP_UNREG_FAILURE,
     RC_TEXT("String", "Not all of the system registry entries (or INI file) were removed.")},
    {AFX_IDP_NO_PRINTER,
     RC_TEXT("String", "There is no printer to print on, so nothing was printed.")},
    {AFX_IDP_NO_DEFAULT_PRINTER,
     RC_TEXT("String", "There is no default printer, so nothing was printed.")},
    {AFX_IDP_NO_SUCH_PRINTER,
     RC_TEXT("String", "There is no printer named \"%1\", so nothing was printed.")},
    {AFX_IDP_FAILED_TO_PRINT, RC_TEXT("String", "Printing on \"%1\" failed.")},
    {AFX_IDP_PRINT_REFUSED, RC_TEXT("String", "Printing on \"%1\" failed:\n%2.")},
    {AFX_IDP_PRINT_SERVER_SILENT,
     RC_TEXT("String", "The print server \"%1\" did not answer within %2 seconds.")},
    // The document went whole and the server's answer did not come.
    {AFX_IDP_PRINT_UNCONFIRMED,
     RC_TEXT("String", "Job %2 went to \"%1\", but the print server did not confirm it: it may "
                       "have printed.")},
    // Nothing listens where the print server should be: the system's reason follows.
    {AFX_IDP_PRINT_SERVER_UNREACHABLE,
     RC_TEXT("String", "The print server \"%1\" cannot be reached, so nothing was printed:\n%2.")},
    {AFX_IDP_NO_PAGES_CHOSEN,
     RC_TEXT("String", "The pages chosen are not in the document, so nothing was printed.")},
    // The print preview bar.
    {AFX_ID_PREVIEW_PRINT, RC_TEXT("String", "&Print...")},
    {AFX_ID_PREVIEW_NEXT, RC_TEXT("String", "&Next Page")},
    {AFX_ID_PREVIEW_PREV, RC_TEXT("String", "Pre&v Page")},
    {AFX_ID_PREVIEW_NUMPAGE, RC_TEXT("String", "&Two Page\n&One Page")},
    {AFX_ID_PREVIEW_ZOOMIN, RC_TEXT("String", "Zoom &In")},
    {AFX_ID_PREVIEW_ZOOMOUT, RC_TEXT("String", "Zoom &Out")},
    {AFX_ID_PREVIEW_CLOSE, RC_TEXT("String", "&Close")},
};

} // namespace

const char* AfxFindLayerString(UINT id) {
    for (const StringResource& entry : layerStrings) {
        if (entry.id == id)
            return entry.text;
    }
    return nullptr;
}
