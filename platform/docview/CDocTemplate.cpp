/*
 * Makes a document and its frame from the runtime classes given at construction. CreateNewDocument
 * ties the document to the template through AddDocument; CreateNewFrame hands document, view class
 * and template to the frame in a CCreateContext that lives only for that call, so a frame must not
 * keep its address.
 */
#include "docview/CDocTemplate.h"

#include "docview/CCreateContext.h"
#include "docview/CDocument.h"
#include "object/AfxRes.h"
#include "object/AfxTranslate.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"
#include "window/CFrameWnd.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                           const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(documentClass), m_pFrameClass(frameClass),
      m_pViewClass(viewClass), m_strDocStrings(AfxLoadString(resourceId)) {}

BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const {
    const std::string& all = m_strDocStrings.str();
    size_t start = 0;
    // Skips one newline for each field before the wanted one. In "A\nDoc\nText", index 1 starts at
    // 2, the next newline is at 5, and 3 characters give "Doc".
    for (int field = 0; field < index; ++field) {
        start = all.find('\n', start);
        if (start == std::string::npos) {
            text.Empty();
            return FALSE;
        }
        ++start;
    }
    // The last field has no newline after it: npos less start is then a count past the end, which
    // substr cuts to the rest.
    text = all.substr(start, all.find('\n', start) - start);
    return TRUE;
}

void CDocTemplate::SetDefaultTitle(CDocument* document) {
    CString title;
    if (!GetDocString(title, docName) || title.IsEmpty())
        title = AfxTranslate(kStringContext, AfxFindString(AFX_IDS_UNTITLED));
    document->SetTitle(title);
}

CDocument* CDocTemplate::CreateNewDocument() {
    auto* document = dynamic_cast<CDocument*>(m_pDocClass->CreateObject());
    if (document)
        AddDocument(document);
    return document;
}

void CDocTemplate::AddDocument(CDocument* document) {
    // Sets the back pointer only; no list of documents is kept at this level.
    document->m_pDocTemplate = this;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd*) {
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    auto* frame = dynamic_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (!frame)
        return nullptr;
    // A frame that fails to be created has deleted itself.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible) {
    frame->InitialUpdateFrame(document, makeVisible);
}
