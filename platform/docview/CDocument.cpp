#include "docview/CDocument.h"

#include "app/AfxMessageBox.h"
#include "app/CWinApp.h"
#include "docview/CDocTemplate.h"
#include "docview/CView.h"
#include "object/AfxRes.h"
#include "object/QtText.h"
#include "resource/Resources.h"
#include "window/CFrameWnd.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

void ReportFileError(UINT promptId, LPCTSTR path, const QString& reason) {
    CString message;
    message.Format(AfxLoadString(promptId), path, reason.toUtf8().constData());
    AfxMessageBox(message, MB_ICONEXCLAMATION);
}

} // namespace

CDocument::~CDocument() {
    for (CView* view : m_viewList)
        view->m_pDocument = nullptr;
}

void CDocument::SetTitle(LPCTSTR title) {
    m_strTitle = title;
    UpdateFrameTitles();
}

void CDocument::SetPathName(LPCTSTR path, BOOL addToMRU) {
    const QFileInfo file(ToQString(path));
    m_strPathName = FromQString(file.absoluteFilePath());
    SetTitle(FromQString(file.fileName()));
    if (CWinApp* app = AfxGetApp(); app && addToMRU)
        app->AddToRecentFileList(m_strPathName);
}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path) {
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        ReportFileError(AFX_IDP_FAILED_TO_OPEN_DOC, path, file.errorString());
        return FALSE;
    }
    DeleteContents();
    if (file.size() > 0) {
        CArchive archive(&file, CArchive::load);
        Serialize(archive);
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path) {
    // The contents go to a temporary file that replaces the old one only when complete.
    QSaveFile file(ToQString(path));
    if (file.open(QIODevice::WriteOnly)) {
        CArchive archive(&file, CArchive::store);
        Serialize(archive);
    }
    if (!file.commit()) {
        ReportFileError(AFX_IDP_FAILED_TO_SAVE_DOC, path, file.errorString());
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::DoSave(LPCTSTR path, BOOL replace) {
    CString name = path ? CString(path) : CString();
    if (name.IsEmpty()) {
        name = m_strPathName;
        CWinApp* app = AfxGetApp();
        if (!app || !app->DoPromptFileName(name, AFX_IDS_SAVEFILE, FALSE))
            return FALSE;
    }
    if (!OnSaveDocument(name))
        return FALSE;
    if (replace)
        SetPathName(name);
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    const bool writable =
        !m_strPathName.IsEmpty() && QFileInfo(ToQString(m_strPathName)).isWritable();
    return DoSave(writable ? static_cast<LPCTSTR>(m_strPathName) : nullptr);
}

void CDocument::OnFileSave() {
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    DoSave(nullptr);
}

void CDocument::AddView(CView* view) {
    m_viewList.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    std::erase(m_viewList, view);
    view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender) {
    for (CView* view : m_viewList) {
        if (view != sender)
            view->Invalidate();
    }
}

void CDocument::UpdateFrameTitles() {
    for (CView* view : m_viewList) {
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
    }
}

BOOL CDocument::OnCmdMsg(UINT id) {
    return CCmdTarget::OnCmdMsg(id) || (m_pDocTemplate && m_pDocTemplate->OnCmdMsg(id));
}

BOOL CDocument::OnUpdateCmdUI(CCmdUI* cmdUI) {
    return CCmdTarget::OnUpdateCmdUI(cmdUI) ||
           (m_pDocTemplate && m_pDocTemplate->OnUpdateCmdUI(cmdUI));
}

void CDocument::AssertValid() const {
    CCmdTarget::AssertValid();
}

void CDocument::Dump(CDumpContext& dc) const {
    CCmdTarget::Dump(dc);
    dc << "title \"" << m_strTitle.str() << "\", path \"" << m_strPathName.str() << "\"\n";
}
