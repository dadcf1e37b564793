// The layer's own texts, numbered from 61440 up. A program's string table may give its own
// text for any of these numbers; AfxFindString looks there first.

#include "object/AfxRes.h"
#include "resource/Resources.h"

namespace {

const StringResource layerStrings[] = {
    {AFX_IDS_UNTITLED, "Untitled"},
    // Every file, with a dot in its name or not.
    {AFX_IDS_ALLFILTER, "All Files (*)"},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_RECENT_FILE, "Recent File"},
    {AFX_IDS_PRINTSETUP, "Print Setup"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Cannot open the file \"%s\":\n%s."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Cannot save the file \"%s\":\n%s."},
    // Added to the above when the file was there and was not touched.
    {AFX_IDP_FILE_LEFT_AS_IT_WAS, "The file was left as it was."},
    {AFX_IDP_UNREG_DONE,
     "System registry entries have been removed and the INI file (if any) was deleted."},
    {AFX_IDP_UNREG_FAILURE, "Not all of the system registry entries (or INI file) were removed."},
    {AFX_IDP_NO_PRINTER, "There is no printer to print on, so nothing was printed."},
    {AFX_IDP_NO_SUCH_PRINTER, "There is no printer named \"%s\", so nothing was printed."},
    {AFX_IDP_FAILED_TO_PRINT, "Printing on \"%s\" failed."},
    {AFX_IDP_PRINT_REFUSED, "Printing on \"%s\" failed:\n%s."},
    {AFX_IDP_PRINT_SERVER_SILENT, "The print server \"%s\" did not answer within %d seconds."},
    {AFX_IDP_NO_PAGES_CHOSEN, "The pages chosen are not in the document, so nothing was printed."},
    // The print preview bar.
    {AFX_ID_PREVIEW_PRINT, "&Print..."},
    {AFX_ID_PREVIEW_NEXT, "&Next Page"},
    {AFX_ID_PREVIEW_PREV, "Pre&v Page"},
    {AFX_ID_PREVIEW_NUMPAGE, "&Two Page\n&One Page"},
    {AFX_ID_PREVIEW_ZOOMIN, "Zoom &In"},
    {AFX_ID_PREVIEW_ZOOMOUT, "Zoom &Out"},
    {AFX_ID_PREVIEW_CLOSE, "&Close"},
};

} // namespace

const char* AfxFindLayerString(UINT id) {
    for (const StringResource& entry : layerStrings) {
        if (entry.id == id)
            return entry.text;
    }
    return nullptr;
}
