#include "CellFileProblems.h"

#include "app/CWinApp.h"
#include "window/CWnd.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>

namespace {

QString BoxText(const std::vector<std::string>& problems) {
    QString text = QStringLiteral("Some cell files could not be read in full. The window shows "
                                  "what was read; entries not read are 0.\n");
    for (const std::string& problem : problems)
        text += QStringLiteral("\n") + QString::fromStdString(problem);
    return text;
}

void ShowBox(QWidget* window, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tessara: cell files"), text,
                                QMessageBox::Ok, window);
    box->setObjectName(kCellFileProblemsName);
    box->setTextFormat(Qt::PlainText); // what the files hold is never markup
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace

void ReportCellFileProblems(CWnd* window, const std::vector<std::string>& problems) {
    if (problems.empty())
        return;
    for (const std::string& problem : problems)
        std::fprintf(stderr, "tessara: %s\n", problem.c_str());
    // Where nobody could close the box, standard error is the report; a box shown there would
    // only bring the platform's own complaints to standard error.
    const CWinApp* app = AfxGetApp();
    QWidget* widget = window->GetSafeWidget();
    if (!widget || (app && app->m_bUnattended))
        return;
    // Queued, so that it comes after the window has been shown and painted; dropped if the
    // window is gone by then.
    QMetaObject::invokeMethod(
        widget, [widget, text = BoxText(problems)] { ShowBox(widget, text); },
        Qt::QueuedConnection);
}
