#pragma once
// A document: what the views show, with its title, its file's path and a modified flag. The
// File Save and Save As commands are its own; New and Open come through the application and
// the template. Reading and writing go through Serialize on an archive. Commands it does not
// serve go on to its template.

#include "docview/CArchive.h"
#include "object/CCmdTarget.h"
#include "object/CString.h"

#include <vector>

class CDocTemplate;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR title); // and shows it in the captions of the views' frames
    const CString& GetPathName() const { return m_strPathName; } // empty for a new document
    // Takes path (made absolute) and its file name as title; adds it to the recent files.
    virtual void SetPathName(LPCTSTR path, BOOL addToMRU = TRUE);
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual void Serialize(CArchive& ar);
    virtual void DeleteContents() {}
    virtual BOOL OnNewDocument();                // empties the document; path cleared
    virtual BOOL OnOpenDocument(LPCTSTR path);   // false after telling the user why
    virtual BOOL OnSaveDocument(LPCTSTR path);   // false after telling the user why
    virtual BOOL SaveModified() { return TRUE; } // no document of the layer asks to save
    // Saves to path, or asks for a name when path is null; false when cancelled or failed.
    virtual BOOL DoSave(LPCTSTR path, BOOL replace = TRUE);
    // Save: asks for a name only without a path or when the file is there and read-only; a
    // file that has gone is created again.
    BOOL DoFileSave();

    void AddView(CView* view);
    void RemoveView(CView* view);
    const std::vector<CView*>& GetViews() const { return m_viewList; }
    void UpdateAllViews(CView* sender);

    BOOL OnCmdMsg(UINT id) override;
    BOOL OnUpdateCmdUI(CCmdUI* cmdUI) override;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    DECLARE_MESSAGE_MAP()
    void OnFileSave();
    void OnFileSaveAs();

private:
    friend class CDocTemplate;
    void UpdateFrameTitles();

    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;
};
