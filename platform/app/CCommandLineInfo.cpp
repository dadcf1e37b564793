#include "app/CCommandLineInfo.h"

#include "resource/ResourceText.h"

#include <cstring>

namespace {

bool Is(const char* keyword, const char* text) {
    return std::strcmp(keyword, text) == 0;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folded as ASCII, whatever the locale: a Turkish one folds "I" to a dotless "ı", not "i".
bool IsAnyCase(const char* keyword, const char* text) {
    for (; *keyword && *text; ++keyword, ++text) {
        if (AsciiLower(*keyword) != AsciiLower(*text))
            return false;
    }
    return *keyword == *text;
}

} // namespace

bool CCommandLineInfo::IsSwitchKeyword(const char* keyword) {
    for (const char* exact : {"p", "pt", "dde"}) {
        if (Is(keyword, exact))
            return true;
    }
    for (const char* word :
         {"register", "regserver", "unregister", "unregserver", "embedding", "automation"}) {
        if (IsAnyCase(keyword, word))
            return true;
    }
    return false;
}

const char* CCommandLineInfo::Synopsis() {
    return RC_TEXT(
        "Usage",
        "[FILE | -p FILE |\n"
        "    -pt FILE PRINTER DRIVER PORT | -Register | -Unregister | -Embedding |\n"
        "    -Automation | -dde]\n"
        "  A switch may also begin with \"/\", as in /p; other arguments that begin\n"
        "  with \"/\" are file names. Arguments that are not switches count by\n"
        "  position, an empty one too.\n"
        "  -p and -pt print FILE and end, showing no window. -pt prints on the print\n"
        "  server's queue PRINTER whenever there is one, whatever PORT says. Only when\n"
        "  there is none, PRINTER \"PDF\" or a PORT ending in \".pdf\" writes a PDF file:\n"
        "  PORT, or else FILE.pdf (FILE's name with \".pdf\" added). A job that cannot\n"
        "  be made, or a print server that does not answer within 30 seconds, is\n"
        "  reported on standard error, and the exit status is 1.\n"
        "  -Register and -Unregister show no window either.");
}

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
    if (flag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);
    ParseLast(last);
}

void CCommandLineInfo::ParseParamFlag(const char* keyword) {
    if (Is(keyword, "pt")) {
        m_nShellCommand = FilePrintTo;
    } else if (Is(keyword, "p")) {
        m_nShellCommand = FilePrint;
    } else if (Is(keyword, "dde")) {
        m_nShellCommand = FileDDE;
    } else if (IsAnyCase(keyword, "register") || IsAnyCase(keyword, "regserver")) {
        m_nShellCommand = AppRegister;
    } else if (IsAnyCase(keyword, "unregister") || IsAnyCase(keyword, "unregserver")) {
        m_nShellCommand = AppUnregister;
    } else if (IsAnyCase(keyword, "embedding")) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (IsAnyCase(keyword, "automation")) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    }
}

// By position, an empty argument in its slot like any other.
void CCommandLineInfo::ParseParamNotFlag(const char* param) {
    const int position = m_nParamCount++;
    if (position == 0)
        m_strFileName = param;
    else if (m_nShellCommand == FilePrintTo && position == 1)
        m_strPrinterName = param;
    else if (m_nShellCommand == FilePrintTo && position == 2)
        m_strDriverName = param;
    else if (m_nShellCommand == FilePrintTo && position == 3)
        m_strPortName = param;
}

void CCommandLineInfo::ParseLast(BOOL last) {
    if (last && m_nShellCommand == FileNew && m_nParamCount > 0)
        m_nShellCommand = FileOpen;
}
