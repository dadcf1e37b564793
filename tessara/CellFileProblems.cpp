#include "CellFileProblems.h"

#include "TokenText.h"
#include "app/CWinApp.h"
#include "object/AfxTranslate.h"
#include "object/OutsideText.h"
#include "window/CWnd.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

#include <string>
#include <string_view>

namespace {

// The token quoted as the user's language quotes: on a terminal line its bytes go as read, since
// the line's writer escapes the whole line once; in a window, they are made visible.
std::string TerminalToken(std::string_view token) {
    return AfxTranslateArguments("CellFiles", QuoteFormat(token), {TokenExcerpt(token)});
}

std::string WindowToken(std::string_view token) {
    return AfxTranslateArguments("CellFiles", QuoteFormat(token),
                                 {AfxVisibleText(TokenExcerpt(token))});
}

std::string TranslatedLimit(const ReadLimit& limit) {
    return AfxTranslateArguments("CellFiles", LimitFormat(limit.unit), limit.count, {});
}

// The problem in the user's language, its token shown by token.
std::string Worded(const CellFileProblem& problem, std::string (*token)(std::string_view)) {
    const ProblemWording wording{token, TranslatedLimit};
    if (const std::optional<std::int64_t> count = CountOf(problem))
        return AfxTranslateArguments("CellFiles", EnglishFormat(problem), *count,
                                     FormatArguments(problem, wording));
    return AfxTranslateArguments("CellFiles", EnglishFormat(problem),
                                 FormatArguments(problem, wording));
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
    return QString::fromStdString(Worded(problem, WindowToken));
}

void ReportCellFileProblems(CWnd* window, const std::vector<CellFileProblem>& problems) {
    if (problems.empty())
        return;
    for (const CellFileProblem& problem : problems)
        AfxWriteErrorLine("tessara: " + Worded(problem, TerminalToken));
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
