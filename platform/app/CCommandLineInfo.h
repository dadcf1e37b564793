#pragma once
// What the command line asks for, as ParseCommandLine reads it: a shell command (new
// document, open, print, register, ...), a file name and, for printing to a named printer,
// the printer, driver and port.
//
// Other arguments count by position, empty ones too: the first is the file name, and with
// "pt" the next three are the printer, the driver and the port; the rest are ignored.
//
// A switch is an argument that begins with "-", or one that begins with "/" when what follows
// is one of the keywords below ("/p", "/Register"): any other argument that begins with "/" is
// an absolute path. Keywords "p", "pt" and "dde" match in case; the others in any case.

#include "object/CString.h"

class CCommandLineInfo {
public:
    enum ShellCommand {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing,
    };

    CCommandLineInfo() = default;
    virtual ~CCommandLineInfo() = default;

    // One argument: param without its switch character when flag is set; last for the last one.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    static bool IsSwitchKeyword(const char* keyword); // a keyword of the list above
    static const char* Synopsis();                    // the arguments, for --help

    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
    ShellCommand m_nShellCommand = FileNew;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    void ParseParamFlag(const char* keyword);
    void ParseParamNotFlag(const char* param);
    void ParseLast(BOOL last);

    int m_nParamCount = 0; // arguments other than switches so far
};
