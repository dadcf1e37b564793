// The application's part in printing: its one printer, Print Setup, the print server that did
// not answer, and printing a document from the command line (/p, /pt).

#include "app/AfxMessageBox.h"
#include "app/CCommandLineInfo.h"
#include "app/CWinApp.h"
#include "docview/CDocTemplate.h"
#include "object/AfxRes.h"
#include "object/AfxTranslate.h"
#include "object/QtText.h"
#include "print/AppPrinter.h"
#include "print/PrintSetupDialog.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"
#include "window/CWnd.h"

#include <QByteArray>

#include <string>

AppPrinter& CWinApp::GetPrinter() {
    if (!m_printer)
        m_printer = std::make_unique<AppPrinter>();
    return *m_printer;
}

// Waiting that the user cut short needs no word.
BOOL CWinApp::ReachPrintServer() {
    if (GetPrinter().ReachServer())
        return TRUE;
    if (!GetPrinter().Cancelled())
        ReportPrintServerSilent();
    return FALSE;
}

void CWinApp::ReportPrintServerSilent() {
    const std::string seconds = std::to_string(AppPrinter::ServerWaitSeconds());
    AfxMessageBox(
        AfxMessage(AfxTranslate(kStringContext, AfxFindString(AFX_IDP_PRINT_SERVER_SILENT)),
                   {AppPrinter::ServerName().toStdString(), seconds}),
        MB_ICONEXCLAMATION);
}

void CWinApp::ReportPrintServerUnreachable() {
    AfxMessageBox(
        AfxMessage(AfxTranslate(kStringContext, AfxFindString(AFX_IDP_PRINT_SERVER_UNREACHABLE)),
                   {AppPrinter::ServerName().toStdString(),
                    GetPrinter().ServerUnreachable().toStdString()}),
        MB_ICONEXCLAMATION);
}

void CWinApp::OnFilePrintSetup() {
    if (!ReachPrintServer())
        return;
    CWnd* main = AfxGetMainWnd();
    RunPrintSetupDialog(GetPrinter().Printer(),
                        Translated(kStringContext, AfxFindString(AFX_IDS_PRINTSETUP)),
                        main ? main->GetSafeWidget() : nullptr);
}

// Printed from a hidden window, which then goes with the program; false when the file or the
// printer is missing, or the print server did not answer, after saying so.
bool CWinApp::PrintDocumentFile(const CCommandLineInfo& info) {
    const bool opened =
        !m_templates.empty() && m_templates.front()->OpenDocumentFile(info.m_strFileName, FALSE);
    if (!opened || !m_pMainWnd)
        return false;
    if (info.m_nShellCommand == CCommandLineInfo::FilePrintTo) {
        switch (GetPrinter().Select(ToQString(info.m_strPrinterName),
                                    QByteArray::fromStdString(info.m_strPortName.str()),
                                    QByteArray::fromStdString(info.m_strFileName.str()))) {
        case AppPrinter::Choice::Queue:
        case AppPrinter::Choice::PdfFile:
            break;
        case AppPrinter::Choice::ServerSilent:
            if (!GetPrinter().Cancelled())
                ReportPrintServerSilent();
            return false;
        case AppPrinter::Choice::NoSuchPrinter:
            AfxMessageBox(
                AfxMessage(AfxTranslate(kStringContext, AfxFindString(AFX_IDP_NO_SUCH_PRINTER)),
                           {info.m_strPrinterName.str()}),
                MB_ICONEXCLAMATION);
            return false;
        }
    }
    // A failed or refused job is told through AfxMessageBox, which here also fails the run.
    m_pMainWnd->OnCmdMsg(ID_FILE_PRINT_DIRECT);
    return true;
}
