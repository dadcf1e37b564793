#pragma once
// The application object. A program has exactly one, a global constructed before main; the
// layer's main runs InitInstance, then the message loop until the main window is gone, then
// ExitInstance. The layer's own options (--screenshot, --help, --version) are taken off the
// command line before the program sees it.

#include "object/CString.h"
#include "window/CWinThread.h"

#include <memory>
#include <vector>

class AppPrinter;
class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class CRecentFileList;
class CWnd;
class QSettings;
class QString;

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(LPCTSTR appName = nullptr); // null: the name comes from string 57344
    ~CWinApp() override;

    virtual BOOL InitInstance(); // makes the main window; false ends the program at once
    virtual int Run();           // the message loop; returns ExitInstance's result
    virtual int ExitInstance();  // returns the process's exit status
    // The program's own arguments, for --help: e.g. "[FILE]".
    virtual const char* GetCommandLineSynopsis() const { return ""; }
    // Lines --help prints after the options, each ending in a newline: e.g. the files it reads.
    virtual const char* GetHelpNotes() const { return ""; }
    // False for a run that shows no window, such as printing from the command line (/p, /pt)
    // in a program that offers it: such a run needs no display, and its messages go to
    // standard error. Asked before InitInstance, from m_arguments.
    virtual BOOL ShowsWindow() { return TRUE; }

    // Settings live in QSettings under organisation key and the application's name. Strings
    // are kept byte for byte, so a file name that is not UTF-8 comes back as it went in.
    void SetRegistryKey(LPCTSTR key);
    // Reads the recent-file list of at most maxRecentFiles and the print preview page count.
    void LoadStdProfileSettings(UINT maxRecentFiles = 4);
    // What LoadStdProfileSettings read, as it is now, merged with what another instance wrote
    // since: this run's recent files first, then the others'; the preview page count only
    // when this run changed it.
    void SaveStdProfileSettings();
    // SaveStdProfileSettings and FlushProfile under a lock beside the settings file, unless a
    // Register or Unregister run left nothing to save or the program used no settings. ExitInstance
    // calls it, and so do the endings that never reach ExitInstance (see RunEndings).
    BOOL SaveSettings();
    int GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const;
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = "") const;
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    // The whole value, NUL bytes and what follows them included.
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, const CString& value);
    void RemoveProfileSection(LPCTSTR section);
    // Writes what changed in the settings to their file, all at once; false, after one line on
    // standard error, when the file cannot be written. ExitInstance calls it.
    BOOL FlushProfile();
    // Removes all of the application's settings, and the organisation's folder when it is left
    // empty; false when something could not be removed.
    BOOL UnregisterSettings();

    void AddDocTemplate(CDocTemplate* docTemplate); // the application owns it from now on
    // Opens path as the document of the first template; null after telling the user why.
    virtual CDocument* OpenDocumentFile(LPCTSTR path);
    virtual void AddToRecentFileList(LPCTSTR path);
    const CRecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }

    void ParseCommandLine(CCommandLineInfo& info); // reads m_arguments
    // Does what the command line asks; false when the program is to end without its loop.
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    // The desktop's file dialog, over all files; false when the user cancels.
    BOOL DoPromptFileName(CString& fileName, UINT titleId, BOOL open);
    // The printer that printing and print preview use, as Print Setup and the Print dialog
    // left it; at first the print server's default queue.
    AppPrinter& GetPrinter();
    // Before a print command: false, after saying so, when the print server did not answer.
    BOOL ReachPrintServer();
    void ReportPrintServerSilent();      // the print server did not answer in time
    void ReportPrintServerUnreachable(); // nothing listens where the print server should be

    // Standard command handlers for message maps.
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup(); // chooses the printer and the options that later printing uses
    void OnAppExit();

    CString m_pszAppName; // the application's name, for titles and settings
    CString m_pszExeName; // the program file's name, without its folder
    std::vector<CString>
        m_arguments;    // the command line after the program name, our options removed
    int m_exitCode = 0; // what ExitInstance returns
    // Nobody is there to answer a message box: the run renders its window into a picture or runs
    // on a platform with no screen. Set by the layer's main; messages then go to standard error.
    bool m_bUnattended = false;
    CString m_pszRegistryKey;
    int m_nNumPreviewPages = 0;                   // pages print preview shows; 0 lets it choose
    const CCommandLineInfo* m_pCmdInfo = nullptr; // during ProcessShellCommand

protected:
    DECLARE_MESSAGE_MAP()
    BOOL OnOpenRecentFile(UINT id);
    void OnUpdateRecentFileMenu(CCmdUI* cmdUI);

private:
    BOOL RunShellCommand(const CCommandLineInfo& info);
    bool PrintDocumentFile(const CCommandLineInfo& info);
    BOOL Succeeded(bool ok); // ok, or sets a failing exit status
    QString SettingsOrganization() const;
    QString SettingsFilePath() const;
    QSettings& Settings() const;
    std::unique_ptr<QSettings> OpenSettings() const;
    // One line of text, its %1 the settings file and its %2 the reason.
    void ComplainAboutSettings(const char* text, const QString& file) const;
    void ComplainAboutSettings(const char* text, const QString& file, const QString& reason) const;

    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<AppPrinter> m_printer;         // made when first used
    mutable std::unique_ptr<QSettings> m_settings; // opened when first used
    bool m_bSaveSettings = true;                   // false after Register or Unregister
    int m_nPreviewPagesRead = 0;                   // m_nNumPreviewPages as the settings had it
};

CWinApp* AfxGetApp(); // the one application object, or null when there is none (tests)

// The layer's entry point, which main calls.
int AfxWinMain(int argc, char** argv);
