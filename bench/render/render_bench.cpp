// The whole screen paint of the fretboard (board, markers, band, capture)
// in the graphical style with a six-string guitar, for client widths of
// 1000 and 1920, against the floor: filling an image of the same size and
// copying it once, as the view copies the picture to the window.
#include "config/FretboardApp.h"
#include "fretboard/FretboardDoc.h"
#include "render/FretboardRenderer.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

struct Board {
    std::string folder;
    FretboardApp app;
    ScriptedPrompt prompt;
    FretboardDoc doc{app};
    std::unique_ptr<FretboardRenderer> renderer;

    Board()
    {
        char pattern[] = "/tmp/koramund-bench-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
        app.start(Folders::fromBase(folder), prompt);
        doc.setViewReady();
        doc.replaceData();
        renderer = std::make_unique<FretboardRenderer>(doc, prompt, QGuiApplication::font());
        renderer->paintScreen(1000, 600); // reads the images once, as the first paint does
    }
    ~Board() { std::filesystem::remove_all(folder); }
};

Board& board()
{
    static Board b;
    return b;
}

void setMode(int mode)
{
    Board& b = board();
    b.doc.setMode(mode);
    if (isSearchMode(mode))
        b.doc.selectNote(b.app.keys.findKeyByName("C")->pitch);
}

void paintScreen(benchmark::State& state, int mode)
{
    setMode(mode);
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state) {
        ScreenFrame frame = board().renderer->paintScreen(width, 800);
        benchmark::DoNotOptimize(frame.captured.pixels().data());
    }
    state.counters["markers"] = double(board().renderer->paintScreen(width, 800).regions.size());
}

void BM_PaintScales(benchmark::State& state)
{
    paintScreen(state, ModeScales);
}

void BM_PaintScaleSearch(benchmark::State& state)
{
    paintScreen(state, ModeScaleSearch);
}

void BM_FillAndCopyFloor(benchmark::State& state)
{
    const ScreenPlacement p = ScreenPlacement::forClient(int(state.range(0)), 800, 6);
    const QSize size(p.width, p.height + ScreenPlacement::BandHeight);
    QImage window(size, QImage::Format_RGB32);
    for (auto _ : state) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(201, 223, 189));
        QPainter painter(&window);
        painter.drawImage(0, 0, picture);
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}

} // namespace

BENCHMARK(BM_PaintScales)->Arg(1000)->Arg(1920)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PaintScaleSearch)->Arg(1000)->Arg(1920)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_FillAndCopyFloor)->Arg(1000)->Arg(1920)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication gui(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
