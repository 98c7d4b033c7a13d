// Processor time of resizing and repainting the main window, against the
// same window whose fretboard view paints nothing (the floor): both windows
// are built alike and watched alike, the floor's view only has its paint
// events swallowed, so the difference is what the board costs. The windows
// are worked in turn, and every figure is the median of the runs:
//   resize           the window alternates between 1600 x 1000 and
//                    1560 x 980 (the board changes size every time), until
//                    the view has been painted;
//   repaint, board   the whole window painted at once with the board to be
//                    drawn again (as after a change of its markers);
//   repaint, kept    the whole window painted at once from the kept board;
// and the resize again under Fit to Window, where the zoom follows the size.
//
//   resize_bench [runs]
#include "BenchTiming.h"
#include "UiFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Counts the view's paint events and, for the floor, keeps them from it.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(bool swallow) : swallow_(swallow) {}
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        ++paints_;
        return swallow_;
    }

private:
    bool swallow_;
    int paints_ = 0;
};

class Window {
public:
    explicit Window(bool paintsBoard) : watch_(!paintsBoard)
    {
        f_.view().viewport()->installEventFilter(&watch_);
        f_.frame->resize(sizes_[0]);
        settle();
    }

    void setFitToWindow(bool on)
    {
        f_.view().setFitToWindow(on);
        settle();
    }

    double resize()
    {
        next_ = 1 - next_;
        const int paints = watch_.paints();
        const double start = processCpuMs();
        f_.frame->resize(sizes_[next_]);
        const bool done = QTest::qWaitFor(
            [&] { return f_.frame->size() == sizes_[next_] && watch_.paints() > paints; }, 5000);
        const double spent = processCpuMs() - start;
        if (!done)
            qFatal("the window was not resized and painted");
        return spent;
    }

    double repaint(bool boardChanged)
    {
        const double start = processCpuMs();
        if (boardChanged)
            f_.view().redraw();
        f_.frame->repaint();
        return processCpuMs() - start;
    }

    int boardPaints() { return f_.view().paintCount(); }

private:
    void settle()
    {
        QTest::qWait(50);
        QCoreApplication::processEvents();
    }

    UiFixture f_;
    PaintWatch watch_;
    const QSize sizes_[2] = {{1600, 1000}, {1560, 980}};
    int next_ = 0;
};

void report(const char* name, int runs, const std::function<double()>& board, const std::function<double()>& floor)
{
    board();
    floor();
    std::vector<double> withBoard, without;
    for (int i = 0; i < runs; ++i) {
        withBoard.push_back(board());
        without.push_back(floor());
    }
    const double a = median(withBoard), b = median(without);
    std::printf("  %-26s %7.3f ms   floor %7.3f ms   ratio %5.2f\n", name, a, b, a / b);
}

int benchmark(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;

    Window real(true);
    Window floor(false);
    std::printf("main window, processor time (median of %d runs), against the same window whose view paints "
                "nothing (%s)\n",
                runs, qPrintable(QGuiApplication::platformName()));
    const int paintsBefore = real.boardPaints();
    report("resize", runs, [&] { return real.resize(); }, [&] { return floor.resize(); });
    if (real.boardPaints() - paintsBefore < runs) {
        std::fprintf(stderr, "the board was not painted on every resize\n");
        return 1;
    }
    report("repaint, board redrawn", runs, [&] { return real.repaint(true); }, [&] { return floor.repaint(true); });
    report("repaint, kept board", runs, [&] { return real.repaint(false); }, [&] { return floor.repaint(false); });
    real.setFitToWindow(true);
    floor.setFitToWindow(true);
    report("resize, Fit to Window", runs, [&] { return real.resize(); }, [&] { return floor.resize(); });
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return runInFreshApplication(argc, argv, [&] { return benchmark(argc, argv); });
}
