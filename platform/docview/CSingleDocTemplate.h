#pragma once
// The template of a single-document program: one document, made once and reused by File New
// and File Open, in one frame.

#include "docview/CDocTemplate.h"

#include <memory>

class CSingleDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CSingleDocTemplate)

public:
    CSingleDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                       const CRuntimeClass* frameClass, const CRuntimeClass* viewClass);
    ~CSingleDocTemplate() override;

    // With no document yet, makes it and its frame (a failure tells the user and leaves none).
    // A file that cannot be opened leaves the document as it was.
    CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) override;

    CDocument* GetOnlyDocument() const { return m_pOnlyDoc.get(); }

protected:
    void AddDocument(CDocument* document) override;

private:
    CFrameWnd* CreateFirstFrame(CDocument* document);

    std::unique_ptr<CDocument> m_pOnlyDoc;
};
