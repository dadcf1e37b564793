#include "CellFileProblems.h"

#include "window/CWnd.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>

namespace {

QString BoxText(const std::vector<std::string>& problems) {
    QString text =
        QCoreApplication::translate("CellFiles", "Some cell files could not be read in full. The "
                                                 "window shows what was read; entries not read "
                                                 "are 0.") +
        '\n';
    for (const std::string& problem : problems)
        text += QStringLiteral("\n") + QString::fromStdString(problem);
    return text;
}

void ShowBox(QWidget* window, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning,
                                QCoreApplication::translate("CellFiles", "Tessara: cell files"),
                                text, QMessageBox::Ok, window);
    box->setObjectName(kCellFileProblemsName);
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
    QWidget* widget = window->GetSafeWidget();
    if (!widget)
        return;
    // Queued, so that it comes after the window has been shown and painted; dropped if the
    // window is gone by then.
    QMetaObject::invokeMethod(
        widget, [widget, text = BoxText(problems)] { ShowBox(widget, text); },
        Qt::QueuedConnection);
}
