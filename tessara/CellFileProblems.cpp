#include "CellFileProblems.h"

#include "window/CWnd.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>

namespace {

QString BoxText(const std::vector<CellFileProblem>& problems) {
    QString text =
        QCoreApplication::translate("CellFiles", "Some cell files could not be read in full. The "
                                                 "window shows what was read; entries not read "
                                                 "are 0.") +
        '\n';
    for (const CellFileProblem& problem : problems)
        text += '\n' + CellFileProblemText(problem);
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

QString CellFileProblemText(const CellFileProblem& problem) {
    const QString format = QCoreApplication::translate("CellFiles", EnglishFormat(problem.kind));
    QStringList arguments;
    for (const std::string& argument : FormatArguments(problem))
        arguments.append(QString::fromStdString(argument));
    // In one pass, so that a token holding "%2" stays as it is.
    return arguments.size() == 2 ? format.arg(arguments[0], arguments[1])
                                 : format.arg(arguments[0], arguments[1], arguments[2]);
}

void ReportCellFileProblems(CWnd* window, const std::vector<CellFileProblem>& problems) {
    if (problems.empty())
        return;
    for (const CellFileProblem& problem : problems)
        std::fprintf(stderr, "tessara: %s\n", CellFileProblemText(problem).toUtf8().constData());
    QWidget* widget = window->GetSafeWidget();
    if (!widget)
        return;
    // Queued, so that it comes after the window has been shown and painted; dropped if the
    // window is gone by then.
    QMetaObject::invokeMethod(
        widget, [widget, text = BoxText(problems)] { ShowBox(widget, text); },
        Qt::QueuedConnection);
}
