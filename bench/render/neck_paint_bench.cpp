// Processor time of the window's screen paint of a 24-fret neck against the
// same paint of the 12-fret neck (the floor), each on a renderer of its own
// in Scales mode: a repaint (the kept board, the markers drawn again) and a
// resized paint (the client alternating between 1000 and 960 wide, so the
// board is drawn anew). The two necks are painted in turn; each figure is the
// median [min..max] of the rounds, the ratio taken round by round (goal:
// within 1.5).
//
//   neck_paint_bench [rounds]
#include "BenchTiming.h"
#include "config/FretboardApp.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/Neck.h"
#include "render/FretboardRenderer.h"
#include "support/ScriptedPrompt.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Board {
    std::string folder;
    FretboardApp app;
    ScriptedPrompt prompt;
    FretboardDoc doc{app};
    std::unique_ptr<FretboardRenderer> renderer;
    int width = 1000;

    explicit Board(int frets)
    {
        char pattern[] = "/tmp/koramund-bench-XXXXXX";
        folder = std::string(mkdtemp(pattern)) + "/";
        app.start(Folders::fromBase(folder), prompt);
        doc.setViewReady();
        doc.replaceData();
        doc.setNeck({frets, 0});
        renderer = std::make_unique<FretboardRenderer>(doc, prompt, QGuiApplication::font());
        renderer->setWindowPaint(true);
        renderer->paintScreen(width, 600);
        renderer->paintScreen(width, 600);
    }
    ~Board() { std::filesystem::remove_all(folder); }

    double repaint()
    {
        const double start = processCpuMs();
        renderer->paintScreen(width, 600);
        return processCpuMs() - start;
    }
    double resized()
    {
        width = width == 1000 ? 960 : 1000;
        return repaint();
    }
};

int benchmark(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    Board twelve(12), twentyFour(24);
    std::vector<double> repaint12, repaint24, repaintRatio, resized12, resized24, resizedRatio;
    for (int i = 0; i < rounds; ++i) {
        repaint12.push_back(twelve.repaint());
        repaint24.push_back(twentyFour.repaint());
        repaintRatio.push_back(repaint24.back() / repaint12.back());
    }
    for (int i = 0; i < rounds; ++i) {
        resized12.push_back(twelve.resized());
        resized24.push_back(twentyFour.resized());
        resizedRatio.push_back(resized24.back() / resized12.back());
    }
    std::printf("screen paint, processor time in ms, median [min..max] of %d\n", rounds);
    printSpread("repaint, 12 frets (floor)", repaint12);
    printSpread("repaint, 24 frets", repaint24);
    printSpread("repaint, ratio", repaintRatio);
    printSpread("resized, 12 frets (floor)", resized12);
    printSpread("resized, 24 frets", resized24);
    printSpread("resized, ratio", resizedRatio);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    return benchmark(argc, argv);
}
