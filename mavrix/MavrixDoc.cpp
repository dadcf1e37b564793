/*
 * Supplies the document that the framework needs for New, Open and Save. Serialize leaves the
 * archive untouched in both directions, so the document never has content of its own to lose or
 * restore.
 */
#include "MavrixDoc.h"

IMPLEMENT_DYNCREATE(CMavrixDoc, CDocument)

BEGIN_MESSAGE_MAP(CMavrixDoc, CDocument)
END_MESSAGE_MAP()

CMavrixDoc::CMavrixDoc() = default;

CMavrixDoc::~CMavrixDoc() = default;

BOOL CMavrixDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return FALSE;
    return TRUE;
}

void CMavrixDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // Nothing to store.
    } else {
        // Nothing to load.
    }
}

void CMavrixDoc::AssertValid() const {
    CDocument::AssertValid();
}

void CMavrixDoc::Dump(CDumpContext& dc) const {
    CDocument::Dump(dc);
}
