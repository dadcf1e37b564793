// The programs' main: the layer's options, the display check, the Qt application with Qt's own
// translations, and the application object's start, loop and end.

#include "app/CWinApp.h"
#include "app/DesktopFileName.h"
#include "app/DisplayCheck.h"
#include "app/QtTranslations.h"
#include "app/RunEndings.h"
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
    std::string error;
};

LayerOptions TakeLayerOptions(CWinApp& app, int argc, char** argv) {
    LayerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--screenshot") {
            if (i + 1 == argc)
                options.error = "--screenshot needs a file name, e.g. --screenshot window.png";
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

bool HasDisplay() {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    const char* session = std::getenv("XDG_SESSION_TYPE");
    return session && std::string_view(session) == "wayland";
}

void PrintUsage(const CWinApp& app) {
    const std::string synopsis = app.GetCommandLineSynopsis();
    std::printf("Usage: %s [--screenshot FILE.png]%s%s\n"
                "  --screenshot FILE.png  render the main window into FILE.png and exit\n"
                "                         (needs no display)\n"
                "  --help                 show this help and exit\n"
                "  --version              show the version and exit\n"
                "%s",
                app.m_pszExeName.str().c_str(), synopsis.empty() ? "" : " ", synopsis.c_str(),
                app.GetHelpNotes());
}

// Paints the main window as it would show on screen into a PNG file.
bool SaveScreenshot(const CWinApp& app, const std::string& path) {
    QWidget* window = app.m_pMainWnd ? app.m_pMainWnd->GetSafeWidget() : nullptr;
    if (!window) {
        AfxWriteErrorLine(app.m_pszExeName.str() + ": there is no main window to render");
        return false;
    }
    QApplication::processEvents();
    if (!window->grab().save(QString::fromStdString(path), "PNG")) {
        AfxWriteErrorLine(app.m_pszExeName.str() + ": cannot write " + path);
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
    if (app->m_pszAppName.IsEmpty())
        app->m_pszAppName = AfxLoadString(AFX_IDS_APP_TITLE, app->m_pszExeName);

    const LayerOptions options = TakeLayerOptions(*app, argc, argv);
    const std::string exe = app->m_pszExeName.str();
    if (!options.error.empty()) {
        AfxWriteErrorLine(exe + ": " + options.error);
        return 2;
    }
    if (options.help) {
        PrintUsage(*app);
        return EXIT_SUCCESS;
    }
    if (options.version) {
        std::printf("%s %s\n", app->m_pszAppName.str().c_str(), afxResourceScript.version);
        return EXIT_SUCCESS;
    }
    if (options.screenshot && !app->ShowsWindow()) {
        AfxWriteErrorLine(exe + ": --screenshot needs a run that shows a window");
        return 2;
    }
    // A screenshot, or a job done with no window such as printing, runs without a display too.
    if (options.screenshot || !app->ShowsWindow()) {
        if (!HasDisplay())
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
    } else if (!HasDisplay()) {
        AfxWriteErrorLine(exe +
                          ": no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it on a "
                          "desktop, or render the window to a picture with: " +
                          exe + " --screenshot FILE.png");
        return EXIT_FAILURE;
    }
    if (const std::optional<std::string> failure =
            ChooseDisplay(!options.screenshot && app->ShowsWindow())) {
        AfxWriteErrorLine(exe + ": " + *failure);
        return EXIT_FAILURE;
    }
    NameWindowsAfterDesktopFile(app->m_pszExeName.str());

    // Qt sees only the program name: every other argument belongs to the program.
    int qtArgc = 1;
    QApplication qtApp(qtArgc, argv);
    QApplication::setApplicationName(ToQString(app->m_pszAppName));
    app->m_bUnattended =
        options.screenshot.has_value() || QGuiApplication::platformName() == "offscreen";
    InstallQtTranslations();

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
    return AfxWinMain(argc, argv);
}
