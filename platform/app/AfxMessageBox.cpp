#include "app/AfxMessageBox.h"

#include "app/CWinApp.h"
#include "object/AfxTranslate.h"
#include "object/QtText.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"
#include "window/CWnd.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace {

QMessageBox::Icon IconOf(UINT type) {
    switch (type & 0xF0) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

void WriteLine(const CWinApp& app, LPCTSTR text) {
    const QString line = ToQString(text).replace('\n', ' ');
    std::fprintf(stderr, "%s: %s\n", app.m_pszExeName.str().c_str(), line.toUtf8().constData());
}

} // namespace

int AfxMessageBox(LPCTSTR text, UINT type) {
    CWinApp* app = AfxGetApp();
    if (app && !app->ShowsWindow()) {
        WriteLine(*app, text);
        app->m_exitCode = EXIT_FAILURE;
        return IDOK;
    }
    if (app && app->m_bUnattended) {
        WriteLine(*app, text);
        return IDOK; // the default button of every box this layer shows
    }
    CWnd* owner = AfxGetMainWnd();
    QMessageBox box(IconOf(type), app ? ToQString(app->m_pszAppName) : QString(), ToQString(text),
                    QMessageBox::Ok, owner ? owner->GetSafeWidget() : nullptr);
    box.exec();
    return IDOK;
}

int AfxMessageBox(UINT textId, UINT type) {
    return AfxMessageBox(AfxTranslate(kStringContext, AfxFindString(textId)), type);
}

void AfxReportFailure(LPCTSTR text) {
    // Where nobody can answer a box, AfxMessageBox writes the line itself.
    if (CWinApp* app = AfxGetApp(); app && app->ShowsWindow() && !app->m_bUnattended)
        WriteLine(*app, text);
    AfxMessageBox(text, MB_ICONEXCLAMATION);
}
