/*
 * Opens a file, or starts a new document, in the program's one document and one frame.
 * OpenDocumentFile makes whichever of the two is absent, then loads or empties the document, and
 * only on success takes the path, sets the main window and updates the frame. When loading fails,
 * only what that call made is taken down again.
 */
#include "docview/CSingleDocTemplate.h"

#include "app/AfxMessageBox.h"
#include "app/CWinApp.h"
#include "docview/CDocument.h"
#include "docview/CView.h"
#include "object/AfxRes.h"
#include "window/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                                       const CRuntimeClass* frameClass,
                                       const CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, documentClass, frameClass, viewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() = default;

void CSingleDocTemplate::AddDocument(CDocument* document) {
    CDocTemplate::AddDocument(document);
    // The template owns the document from here on; a different one held before is deleted.
    m_pOnlyDoc.reset(document);
}

CFrameWnd* CSingleDocTemplate::CreateFirstFrame(CDocument* document) {
    CFrameWnd* frame = CreateNewFrame(document, nullptr);
    if (!frame)
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
    return frame;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCTSTR path, BOOL makeVisible) {
    const bool createdDocument = !m_pOnlyDoc;
    if (createdDocument && !CreateNewDocument()) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC);
        return nullptr;
    }
    CDocument* document = m_pOnlyDoc.get();
    if (!document->SaveModified())
        return nullptr;

    const std::vector<CView*>& views = document->GetViews();
    // The frame is not stored: it is found through the document's first view, so a document
    // without views gets a new frame.
    CFrameWnd* frame = views.empty() ? nullptr : views.front()->GetParentFrame();
    const bool createdFrame = !frame;
    if (createdFrame && !(frame = CreateFirstFrame(document))) {
        m_pOnlyDoc.reset();
        return nullptr;
    }

    const bool prepared = path ? document->OnOpenDocument(path)
                               : (SetDefaultTitle(document), document->OnNewDocument());
    if (!prepared) {
        if (createdFrame)
            frame->DestroyWindow();
        if (createdDocument)
            m_pOnlyDoc.reset();
        return nullptr;
    }
    // Taken only after the load succeeded, so a file that fails to open changes neither the path
    // nor the recent files.
    if (path)
        document->SetPathName(path);

    CWinApp* app = AfxGetApp();
    if (createdFrame && app && !app->m_pMainWnd)
        app->m_pMainWnd = frame;
    InitialUpdateFrame(frame, document, makeVisible);
    return document;
}
