#include "app/CWinApp.h"

#include "app/CRecentFileList.h"
#include "docview/CDocTemplate.h"
#include "object/AfxRes.h"
#include "object/AfxTranslate.h"
#include "object/QtText.h"
#include "print/AppPrinter.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"
#include "window/CWnd.h"

#include <QApplication>
#include <QFileDialog>
#include <QSettings>
#include <QWidget>

#include <filesystem>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(appName) {}

CWinApp::~CWinApp() = default;

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    if (m_pMainWnd)
        QApplication::exec();
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    SaveSettings();
    return m_exitCode;
}

// The application is the program's one thread object, which registers itself.
CWinApp* AfxGetApp() {
    return dynamic_cast<CWinApp*>(AfxGetThread());
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
    m_templates.emplace_back(docTemplate);
}

namespace {

QWidget* MainWidget() {
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetSafeWidget() : nullptr;
}

// The name as a dialog shows it, or empty when its bytes do not come back from the text shown
// (they are not UTF-8): the dialog would name a look-alike.
QString Showable(const std::string& bytes) {
    const QString text = QString::fromStdString(bytes);
    return text.toStdString() == bytes ? text : QString();
}

// What the file dialog starts with: the name, or only its folder when the name cannot show.
QString ProposedName(const CString& fileName) {
    const QString name = Showable(fileName.str());
    return name.isEmpty() ? Showable(std::filesystem::path(fileName.str()).parent_path().native())
                          : name;
}

} // namespace

CDocument* CWinApp::OpenDocumentFile(LPCTSTR path) {
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(path);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT titleId, BOOL open) {
    const QString title = Translated(kStringContext, AfxFindString(titleId));
    const QString filter = Translated(kStringContext, AfxFindString(AFX_IDS_ALLFILTER));
    // The desktop's Save As dialog asks before it replaces an existing file.
    const QString proposed = ProposedName(fileName);
    const QString chosen =
        open ? QFileDialog::getOpenFileName(MainWidget(), title, proposed, filter)
             : QFileDialog::getSaveFileName(MainWidget(), title, proposed, filter);
    if (chosen.isEmpty())
        return FALSE;
    fileName = FromQString(chosen); // the name the user chose, as the dialog showed it
    return TRUE;
}

void CWinApp::OnFileNew() {
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    CString name;
    if (DoPromptFileName(name, AFX_IDS_OPENFILE, TRUE))
        OpenDocumentFile(name);
}

void CWinApp::OnAppExit() {
    // As the close box does: the window goes once the command has returned.
    if (QWidget* window = MainWidget())
        window->close();
}
