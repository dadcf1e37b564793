// The programs' main: the layer's options, the display check, the Qt application with Qt's own
// translations, and the application object's start, loop and end.

#include "accessible/AccessibleFactory.h"
#include "app/CWinApp.h"
#include "app/DesktopFileName.h"
#include "app/DisplayCheck.h"
#include "app/FileSizeLimit.h"
#include "app/HeldEndingSignals.h"
#include "app/QtMessageLines.h"
#include "app/QtTranslations.h"
#include "app/RunEndings.h"
#include "app/StandardDescriptors.h"
#include "object/AfxTranslate.h"
#include "object/OutsideText.h"
#include "object/QtText.h"
#include "resource/Resources.h"
#include "window/CWnd.h"

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct LayerOptions {
    std::optional<std::string> screenshot;
    bool help = false;
    bool version = false;
    const char* error = nullptr; // what is wrong with them, in English
};

LayerOptions TakeLayerOptions(CWinApp& app, int argc, char** argv) {
    LayerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--screenshot") {
            if (i + 1 == argc)
                options.error = QT_TRANSLATE_NOOP(
                    "Usage", "--screenshot needs a file name, e.g. --screenshot window.png");
            else
                options.screenshot = argv[++i];
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else {
            app.m_arguments.emplace_back(argument);
        }
    }
    return options;
}

QString Usage(const char* text) {
    return Translated("Usage", text);
}

// Texts written before the application starts speak the user's language too: a core
// application of their own holds the program's catalog while they are written.
class EarlyLanguage {
public:
    EarlyLanguage(const CWinApp& app, char** argv) : m_core(m_argc, argv) {
        const QString catalog = ToQString(app.m_pszExeName);
        InstallCatalog(catalog, CatalogFolders(catalog));
    }

private:
    int m_argc = 1;
    QCoreApplication m_core;
};

// A line on standard error: the program's name, then text translated with its arguments.
void Complain(const CWinApp& app, const char* text,
              std::initializer_list<std::string_view> arguments = {}) {
    AfxWriteErrorLine(app.m_pszExeName.str() + ": " +
                      AfxTranslateArguments("Usage", text, arguments));
}

bool HasDisplay() {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return session && std::string_view(session) == "wayland";
}

// The usage, in the user's language: the texts are the layer's and the program's.
void PrintUsage(const CWinApp& app) {
    const QString synopsis = Usage(app.GetCommandLineSynopsis());
    const QString usage =
        QCoreApplication::translate("Usage", "Usage: %1 [--screenshot FILE.png]%2\n"
                                             "  --screenshot FILE.png  render the main window "
                                             "into FILE.png and exit\n"
                                             "                         (needs no display)\n"
                                             "  --help                 show this help and exit\n"
                                             "  --version              show the version and exit\n")
            .arg(ToQString(app.m_pszExeName), synopsis.isEmpty() ? QString() : " " + synopsis);
    std::printf("%s%s", usage.toUtf8().constData(), Usage(app.GetHelpNotes()).toUtf8().constData());
}

// Paints the main window as it would show on screen into a PNG file.
bool SaveScreenshot(const CWinApp& app, const std::string& path) {
    QWidget* window = app.m_pMainWnd ? app.m_pMainWnd->GetSafeWidget() : nullptr;
    if (!window) {
        Complain(app, QT_TRANSLATE_NOOP("Usage", "there is no main window to render"));
        return false;
    }
    QApplication::processEvents();
    if (!window->grab().save(QString::fromStdString(path), "PNG")) {
        Complain(app, QT_TRANSLATE_NOOP("Usage", "cannot write %1"), {path});
        return false;
    }
    return true;
}

} // namespace

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (!app) {
        AfxWriteErrorLine("no application object");
        return EXIT_FAILURE;
    }
    app->m_pszExeName = std::filesystem::path(argv[0]).filename().string();
    InstallQtMessageLines(app->m_pszExeName.str());
    if (app->m_pszAppName.IsEmpty())
        app->m_pszAppName = AfxLoadString(AFX_IDS_APP_TITLE, app->m_pszExeName);

    const LayerOptions options = TakeLayerOptions(*app, argc, argv);
    if (options.error) {
        EarlyLanguage language(*app, argv);
        Complain(*app, options.error);
        return 2;
    }
    if (options.help) {
        EarlyLanguage language(*app, argv);
        PrintUsage(*app);
        return EXIT_SUCCESS;
    }
    if (options.version) {
        std::printf("%s %s\n", app->m_pszAppName.str().c_str(), afxResourceScript.version);
        return EXIT_SUCCESS;
    }
    if (options.screenshot && !app->ShowsWindow()) {
        EarlyLanguage language(*app, argv);
        Complain(*app, QT_TRANSLATE_NOOP("Usage", "--screenshot needs a run that shows a window"));
        return 2;
    }
    // A screenshot, or a job done with no window such as printing, runs without a display too.
    if (options.screenshot || !app->ShowsWindow()) {
        if (!HasDisplay())
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else if (!HasDisplay()) {
        EarlyLanguage language(*app, argv);
        Complain(*app,
                 QT_TRANSLATE_NOOP("Usage", "no display (neither DISPLAY nor WAYLAND_DISPLAY is "
                                            "set); run it on a desktop, or render the window to "
                                            "a picture with: %1 --screenshot FILE.png"),
                 {app->m_pszExeName.str()});
        return EXIT_FAILURE;
    }
    if (const std::optional<std::vector<DisplayProblem>> problems =
            ChooseDisplay(!options.screenshot && app->ShowsWindow())) {
        EarlyLanguage language(*app, argv);
        AfxWriteErrorLine(app->m_pszExeName.str() + ": " + DisplayProblemsText(*problems));
        return EXIT_FAILURE;
    }
    NameWindowsAfterDesktopFile(app->m_pszExeName.str());

    // Qt sees only the program name: every other argument belongs to the program.
    int qtArgc = 1;
    BeginPlatformStart();
    QApplication qtApp(qtArgc, argv);
    EndPlatformStart();
    InstallAccessibleInterfaces();
    QApplication::setApplicationName(ToQString(app->m_pszAppName));
    app->m_bUnattended =
        options.screenshot.has_value() || QGuiApplication::platformName() == "offscreen";
    InstallQtTranslations();
    InstallCatalog(ToQString(app->m_pszExeName), CatalogFolders(ToQString(app->m_pszExeName)));

    if (!app->InitInstance()) {
        // A window made for a job done without the loop, such as printing, goes now.
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    if (options.screenshot) {
        const bool saved = SaveScreenshot(*app, *options.screenshot);
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        if (!saved)
            app->m_exitCode = EXIT_FAILURE;
        return app->ExitInstance();
    }
    RunEndings endings(*app);
    const int status = app->Run();
    endings.PassOnSignal();
    return status;
}

int main(int argc, char** argv) {
    HoldEndingSignals();
    OpenClosedStandardDescriptors();
    CountFileSizeLimitHits();
    const int status = AfxWinMain(argc, argv);
    // A run that ended without its loop (a print job, a failed start) ends by a signal held
    // meanwhile, once it has saved what it had.
    ReleaseEndingSignals();
    return status;
}
