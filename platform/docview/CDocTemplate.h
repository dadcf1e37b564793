#pragma once
// A document template binds a resource number (document string, menu, accelerators, icon) to
// the classes of a document, its frame and its view, and makes them by class. The layer's
// application owns its templates; a template owns its documents.

#include "object/CCmdTarget.h"
#include "object/CString.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)

public:
    // The fields of the document string, separated by "\n" in this order.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    UINT GetResourceID() const { return m_nIDResource; }
    BOOL GetDocString(CString& text, DocStringIndex index) const; // false for a missing field

    // A new document when path is null, else that file opened; null after telling the user why.
    virtual CDocument* OpenDocumentFile(LPCTSTR path, BOOL makeVisible = TRUE) = 0;
    virtual void SetDefaultTitle(CDocument* document); // docName, or "Untitled" when empty

    virtual CDocument* CreateNewDocument(); // null when the class cannot be made
    // Makes a frame with its view for document; null when the frame refuses to be created.
    virtual CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible = TRUE);

protected:
    CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                 const CRuntimeClass* frameClass, const CRuntimeClass* viewClass);

    virtual void AddDocument(CDocument* document);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
};
