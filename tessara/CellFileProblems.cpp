#include "CellFileProblems.h"

#include "app/CWinApp.h"
#include "window/CWnd.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>

namespace {

// The format with its %1, %2, ... replaced in one pass, so that an argument holding "%2"
// stays as it is.
QString Substituted(const QString& format, const std::vector<std::string>& arguments) {
    QString text;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const auto n = i + 1 < format.size() && format[i] == '%' && format[i + 1] >= '1' &&
                               format[i + 1] <= '9'
                           ? static_cast<std::size_t>(format[i + 1].unicode() - '1')
                           : arguments.size();
        if (n < arguments.size()) {
            text += QString::fromStdString(arguments[n]);
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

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
    box->setTextFormat(Qt::PlainText); // what the files hold is never markup
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace

QString CellFileProblemText(const CellFileProblem& problem) {
    return Substituted(QCoreApplication::translate("CellFiles", EnglishFormat(problem.kind)),
                       FormatArguments(problem));
}

void ReportCellFileProblems(CWnd* window, const std::vector<CellFileProblem>& problems) {
    if (problems.empty())
        return;
    for (const CellFileProblem& problem : problems)
        std::fprintf(stderr, "tessara: %s\n", CellFileProblemText(problem).toUtf8().constData());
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
