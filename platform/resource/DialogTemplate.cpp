/*
 * Searches the program's dialog table by number; the first of two equal ids wins.
 */
#include "resource/DialogTemplate.h"

#include "resource/Resources.h"

const DialogTemplate* AfxFindDialogTemplate(UINT id) {
    for (const DialogTemplate& dialog : afxResourceScript.dialogs) {
        if (dialog.id == id)
            return &dialog;
    }
    return nullptr;
}
