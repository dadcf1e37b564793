#include "app/CWinApp.h"

#include "app/AfxMessageBox.h"
#include "app/CCommandLineInfo.h"
#include "app/CRecentFileList.h"
#include "docview/CDocTemplate.h"
#include "docview/CDocument.h"
#include "object/AfxRes.h"
#include "object/AfxTranslate.h"
#include "object/QtText.h"
#include "print/AppPrinter.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"
#include "window/CWnd.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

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
    if (m_bSaveSettings) {
        SaveStdProfileSettings();
        FlushProfile();
    }
    return m_exitCode;
}

// The application is the program's one thread object, which registers itself.
CWinApp* AfxGetApp() {
    return dynamic_cast<CWinApp*>(AfxGetThread());
}

namespace {

constexpr const char* kRecentFileSection = "Recent File List";
constexpr const char* kSettingsSection = "Settings";

QString Key(LPCTSTR section, LPCTSTR entry) {
    return ToQString(section) + '/' + ToQString(entry);
}

QWidget* MainWidget() {
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetSafeWidget() : nullptr;
}

// Texts are stored as text; bytes that are not UTF-8 (a file name can hold any) are stored as
// a byte array, which the file keeps escaped and gives back exactly.
QVariant StoredValue(LPCTSTR value) {
    const QByteArray bytes(value);
    const QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes ? QVariant(text) : QVariant(bytes);
}

CString ReadValue(const QVariant& value) {
    if (value.typeId() == QMetaType::QByteArray)
        return CString(value.toByteArray().toStdString());
    return FromQString(value.toString());
}

} // namespace

void CWinApp::SetRegistryKey(LPCTSTR key) {
    m_pszRegistryKey = key;
    m_settings.reset();
}

// Without a registry key the settings are the application's alone. The file is read once and
// written once, when the program ends.
QSettings& CWinApp::Settings() const {
    if (!m_settings) {
        const QString name = ToQString(m_pszAppName);
        m_settings = std::make_unique<QSettings>(
            m_pszRegistryKey.IsEmpty() ? name : ToQString(m_pszRegistryKey), name);
    }
    return *m_settings;
}

int CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const {
    bool ok = false;
    const int value = Settings().value(Key(section, entry)).toInt(&ok);
    return ok ? value : defaultValue;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) {
    Settings().setValue(Key(section, entry), value);
    return Settings().status() == QSettings::NoError;
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) const {
    const QVariant value = Settings().value(Key(section, entry));
    return value.isValid() ? ReadValue(value) : CString(defaultValue);
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value) {
    Settings().setValue(Key(section, entry), StoredValue(value));
    return Settings().status() == QSettings::NoError;
}

void CWinApp::RemoveProfileSection(LPCTSTR section) {
    Settings().remove(ToQString(section));
}

BOOL CWinApp::FlushProfile() {
    QSettings& settings = Settings();
    settings.sync();
    // A format error is about what was read; the file is written all the same.
    if (settings.status() != QSettings::AccessError)
        return TRUE;
    const QString line = QCoreApplication::translate("CWinApp", "cannot write the settings to %1")
                             .arg(settings.fileName());
    std::fprintf(stderr, "%s: %s\n", m_pszExeName.str().c_str(), line.toUtf8().constData());
    return FALSE;
}

BOOL CWinApp::UnregisterSettings() {
    const QString file = Settings().fileName();
    m_settings.reset(); // what it holds is not to be written back
    const bool removed = !QFile::exists(file) || QFile::remove(file);
    QDir().rmdir(QFileInfo(file).absolutePath()); // only when nothing else is left in it
    return removed;
}

void CWinApp::LoadStdProfileSettings(UINT maxRecentFiles) {
    if (maxRecentFiles > 0) {
        m_pRecentFileList = std::make_unique<CRecentFileList>(kRecentFileSection, "File%d",
                                                              static_cast<int>(maxRecentFiles));
        m_pRecentFileList->ReadList(*this);
    }
    m_nNumPreviewPages = GetProfileInt(kSettingsSection, "PreviewPages", 0);
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(*this);
    if (m_nNumPreviewPages != 0)
        WriteProfileInt(kSettingsSection, "PreviewPages", m_nNumPreviewPages);
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) {
    m_templates.emplace_back(docTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR path) {
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(path);
}

void CWinApp::AddToRecentFileList(LPCTSTR path) {
    if (m_pRecentFileList)
        m_pRecentFileList->Add(path);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT titleId, BOOL open) {
    const QString title = Translated(kStringContext, AfxFindString(titleId));
    const QString filter = Translated(kStringContext, AfxFindString(AFX_IDS_ALLFILTER));
    // The desktop's Save As dialog asks before it replaces an existing file.
    const QString chosen =
        open ? QFileDialog::getOpenFileName(MainWidget(), title, ToQString(fileName), filter)
             : QFileDialog::getSaveFileName(MainWidget(), title, ToQString(fileName), filter);
    if (chosen.isEmpty())
        return FALSE;
    // The dialog shows names as text; a name taken as proposed keeps its bytes, even those
    // that are not UTF-8.
    if (chosen != ToQString(fileName))
        fileName = FromQString(chosen);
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

BOOL CWinApp::OnOpenRecentFile(UINT id) {
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (!m_pRecentFileList || index >= m_pRecentFileList->GetCount())
        return FALSE;
    const CString path = (*m_pRecentFileList)[index];
    if (!OpenDocumentFile(path))
        m_pRecentFileList->Remove(index);
    return TRUE;
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* cmdUI) {
    const int index = static_cast<int>(cmdUI->m_nID - ID_FILE_MRU_FILE1);
    const int count = m_pRecentFileList ? m_pRecentFileList->GetCount() : 0;
    if (index < count) {
        cmdUI->SetText(m_pRecentFileList->GetMenuText(index));
        cmdUI->SetToolTip((*m_pRecentFileList)[index]); // the whole path
        cmdUI->Enable(TRUE);
    } else {
        // The first item stays as the grayed placeholder; the others leave the menu.
        cmdUI->SetText(index == 0 ? AfxTranslate(kStringContext, AfxFindString(AFX_IDS_RECENT_FILE))
                                  : CString());
        cmdUI->SetToolTip("");
        cmdUI->Enable(FALSE);
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
    for (size_t i = 0; i < m_arguments.size(); ++i) {
        const char* argument = m_arguments[i];
        const bool dash = argument[0] == '-';
        const bool slash = argument[0] == '/' && CCommandLineInfo::IsSwitchKeyword(argument + 1);
        const bool flag = dash || slash;
        info.ParseParam(flag ? argument + 1 : argument, flag, i + 1 == m_arguments.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
    m_pCmdInfo = &info;
    const BOOL result = RunShellCommand(info);
    m_pCmdInfo = nullptr;
    return result;
}

BOOL CWinApp::Succeeded(bool ok) {
    if (!ok)
        m_exitCode = EXIT_FAILURE;
    return ok;
}

BOOL CWinApp::RunShellCommand(const CCommandLineInfo& info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
    case CCommandLineInfo::FileDDE: // no DDE conversation is served: start as with no argument
    case CCommandLineInfo::FileNothing:
        if (!OnCmdMsg(ID_FILE_NEW))
            OnFileNew();
        return Succeeded(m_pMainWnd != nullptr);
    case CCommandLineInfo::FileOpen:
        return Succeeded(OpenDocumentFile(info.m_strFileName) != nullptr);
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        Succeeded(PrintDocumentFile(info));
        return FALSE;
    case CCommandLineInfo::AppRegister:
        m_bSaveSettings = false;
        return FALSE;
    case CCommandLineInfo::AppUnregister: {
        m_bSaveSettings = false;
        const BOOL removed = UnregisterSettings();
        if (!info.m_bRunEmbedded)
            AfxMessageBox(removed ? AFX_IDP_UNREG_DONE : AFX_IDP_UNREG_FAILURE,
                          removed ? MB_ICONINFORMATION : MB_ICONEXCLAMATION);
        // The status is the outcome, also where the message went to standard error.
        m_exitCode = removed ? EXIT_SUCCESS : EXIT_FAILURE;
        return FALSE;
    }
    }
    return FALSE;
}
