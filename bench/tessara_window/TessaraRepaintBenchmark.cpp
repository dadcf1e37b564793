// How long one repaint of Tessara's window takes: the window's client area rendered into an
// image through its paint handler, on the example cell files. Target: under 2 ms.

#include "TessaraWnd.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

namespace {

QApplication& Application() {
    static int argc = 1;
    static char name[] = "tessara_window_bench";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(argc, argv);
    return app;
}

void BM_Repaint(benchmark::State& state) {
    Application();
    std::filesystem::current_path(TESSARA_EXAMPLES_DIR);
    auto* window = new CTessaraWnd;
    window->ShowWindow(SW_SHOW);
    QWidget* client = window->GetClientWidget();
    QImage image(client->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        client->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    window->DestroyWindow();
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMicrosecond);

} // namespace
