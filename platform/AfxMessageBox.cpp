#include "AfxMessageBox.h"

#include "CWinApp.h"
#include "CWnd.h"
#include "QtText.h"
#include "Resources.h"

#include <QMessageBox>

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

} // namespace

int AfxMessageBox(LPCTSTR text, UINT type) {
    CWinApp* app = AfxGetApp();
    CWnd* owner = AfxGetMainWnd();
    QMessageBox box(IconOf(type), app ? ToQString(app->m_pszAppName) : QString(), ToQString(text),
                    QMessageBox::Ok, owner ? owner->GetSafeWidget() : nullptr);
    box.exec();
    return IDOK;
}

int AfxMessageBox(UINT textId, UINT type) {
    return AfxMessageBox(AfxLoadString(textId), type);
}
