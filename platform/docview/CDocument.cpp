#include "docview/CDocument.h"

#include "app/AfxMessageBox.h"
#include "app/CWinApp.h"
#include "docview/CDocTemplate.h"
#include "docview/CView.h"
#include "docview/DocumentFile.h"
#include "object/AfxRes.h"
#include "object/AfxTranslate.h"
#include "object/OutsideText.h"
#include "object/QtText.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"
#include "window/CFrameWnd.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

namespace {

// Failures go to the box and, for a terminal's log, to standard error, the path shown as the
// user can read it; the file it names is still the same.
void ReportFileError(UINT promptId, LPCTSTR path, const QString& reason, bool leftAsItWas = false) {
    AfxMessage message(AfxTranslate(kStringContext, AfxFindString(promptId)),
                       {path, reason.toStdString()});
    if (leftAsItWas)
        message +=
            AfxMessage(CString("\n") +
                       AfxTranslate(kStringContext, AfxFindString(AFX_IDP_FILE_LEFT_AS_IT_WAS)));
    AfxReportFailure(message);
}

// The path made absolute by its bytes. Only "." parts and repeated separators go: ".." stays,
// since after a symbolic link it does not undo the part before it.
std::filesystem::path AbsolutePath(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    std::filesystem::path clean;
    for (const std::filesystem::path& part : error ? path : absolute) {
        if (!part.empty() && part != ".")
            clean /= part;
    }
    return clean;
}

// Whether Save must ask for another name: a file that is there and that nobody may write, by
// its mode or its file system, or that this user cannot write. Root may write any file, so the
// mode decides for root too. A file that has gone is created again.
bool IsReadOnly(const CString& path) {
    struct stat status {};
    if (::stat(path, &status) != 0)
        return errno != ENOENT;
    struct statvfs fileSystem {};
    const bool readOnlyMount = ::statvfs(path, &fileSystem) == 0 && (fileSystem.f_flag & ST_RDONLY);
    const bool noWriteBit = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return readOnlyMount || noWriteBit || ::access(path, W_OK) != 0;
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
    const std::filesystem::path absolute = AbsolutePath(path);
    m_strPathName = absolute.native();
    // The title is text for captions: control characters show as symbols, bytes that are not
    // UTF-8 replaced.
    SetTitle(CString(AfxVisibleText(absolute.filename().native())));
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
    DocumentFile file(path, DocumentFile::Read);
    if (!file.IsOpen()) {
        ReportFileError(AFX_IDP_FAILED_TO_OPEN_DOC, path, file.ErrorString());
        return FALSE;
    }
    DeleteContents();
    if (file.HasContents()) {
        CArchive archive(&file.Device(), CArchive::load);
        Serialize(archive);
    }
    file.Close();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path) {
    DocumentFile file(path, DocumentFile::Write);
    if (!file.IsOpen()) {
        ReportFileError(AFX_IDP_FAILED_TO_SAVE_DOC, path, file.ErrorString(), file.Existed());
        return FALSE;
    }
    {
        CArchive archive(&file.Device(), CArchive::store);
        Serialize(archive);
    }
    if (!file.Close()) {
        ReportFileError(AFX_IDP_FAILED_TO_SAVE_DOC, path, file.ErrorString());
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
    const bool ask = m_strPathName.IsEmpty() || IsReadOnly(m_strPathName);
    return DoSave(ask ? nullptr : static_cast<LPCTSTR>(m_strPathName));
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
