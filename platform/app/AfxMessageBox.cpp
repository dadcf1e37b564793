#include "app/AfxMessageBox.h"

#include "app/CWinApp.h"
#include "object/AfxTranslate.h"
#include "object/OutsideText.h"
#include "object/QtText.h"
#include "object/TextArguments.h"
#include "resource/ResourceText.h"
#include "resource/Resources.h"
#include "window/CWnd.h"

#include <QMessageBox>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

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

// Each line of the program's own text made visible; the line breaks stay.
std::string VisibleLines(std::string_view text) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        out += AfxVisibleText(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return out;
        out += '\n';
        start = end + 1;
    }
}

std::string SpacedLines(std::string text) {
    for (char& c : text) {
        if (c == '\n')
            c = ' ';
    }
    return text;
}

void WriteLine(const CWinApp& app, const AfxMessage& message) {
    AfxWriteErrorLine(app.m_pszExeName.str() + ": " + message.Line().str());
}

} // namespace

AfxMessage::AfxMessage(LPCTSTR text)
    : m_boxText(VisibleLines(text ? text : "")), m_line(SpacedLines(text ? text : "")) {}

AfxMessage::AfxMessage(LPCTSTR format, std::initializer_list<std::string_view> outside) {
    const std::string text = format ? format : "";
    std::vector<std::string> visible;
    std::vector<std::string> raw;
    for (std::string_view argument : outside) {
        visible.push_back(AfxVisibleText(argument));
        raw.emplace_back(argument);
    }
    // The message's own line breaks are spaces in the line; an argument's stay, to be escaped.
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), '\n', ' ');
    m_boxText = WithArguments(text, visible);
    m_line = WithArguments(spaced, raw);
}

AfxMessage& AfxMessage::operator+=(const AfxMessage& more) {
    m_boxText += more.m_boxText;
    m_line += more.m_line;
    return *this;
}

int AfxMessageBox(const AfxMessage& message, UINT type) {
    CWinApp* app = AfxGetApp();
    if (app && !app->ShowsWindow()) {
        WriteLine(*app, message);
        app->m_exitCode = EXIT_FAILURE;
        return IDOK;
    }
    if (app && app->m_bUnattended) {
        WriteLine(*app, message);
        return IDOK; // the default button of every box this layer shows
    }
    CWnd* owner = AfxGetMainWnd();
    QMessageBox box(IconOf(type), app ? ToQString(app->m_pszAppName) : QString(),
                    ToQString(message.BoxText()), QMessageBox::Ok,
                    owner ? owner->GetSafeWidget() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return IDOK;
}

int AfxMessageBox(UINT textId, UINT type) {
    return AfxMessageBox(AfxMessage(AfxTranslate(kStringContext, AfxFindString(textId))), type);
}

void AfxReportFailure(const AfxMessage& message) {
    // Where nobody can answer a box, AfxMessageBox writes the line itself.
    if (CWinApp* app = AfxGetApp(); app && app->ShowsWindow() && !app->m_bUnattended)
        WriteLine(*app, message);
    AfxMessageBox(message, MB_ICONEXCLAMATION);
}
