// Processor time of a click on a scale in the control pane, from the press
// to the painted window, with the built-in data (the floor) and with 8,000
// more definitions (4,000 scales and 4,000 chords) in the lists: the two
// windows are clicked in turn, each click alternating between the first two
// scales, and every figure is the median of the runs.
//
//   pane_click_bench [clicks]
#include "BenchTiming.h"
#include "UiFixture.h"
#include "support/MadeUpDefinitions.h"
#include "ui/pane/ControlSheet.h"
#include "ui/pane/LeftPane.h"
#include "ui/pane/ScalePage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int ExtraDefinitions = 8000;

// A main window with its Scales page showing, clicked on its first two
// scales in turn.
class Clicked {
public:
    explicit Clicked(int extraDefinitions)
    {
        if (extraDefinitions > 0) {
            appendMadeUpDefinitions(f_.app.scales, f_.app.chords, extraDefinitions / 2, 3, 5, 8,
                                    "Made up ");
            f_.pane().buildScaleList();
            f_.pane().buildChordList();
        }
        f_.pane().sheet().setCurrentIndex(2);
        QCoreApplication::processEvents();
    }

    // One click on the scale that is not current, and the paint it brings.
    double click()
    {
        PaneTree& tree = f_.pane().scalePage().tree();
        QTreeWidgetItem* scales = tree.topLevelItem(0);
        next_ = 1 - next_;
        const QPoint at = tree.visualItemRect(scales->child(next_)).center();
        const double start = processCpuMs();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
        return processCpuMs() - start;
    }

    const ScaleDef* current() const { return f_.doc.currentScale(); }

private:
    UiFixture f_;
    int next_ = 0;
};

int benchmark(int argc, char** argv)
{
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;

    Clicked defaults(0);
    Clicked extra(ExtraDefinitions);
    std::vector<double> floor, large;
    for (int i = 0; i < clicks; ++i) {
        const ScaleDef* before = extra.current();
        floor.push_back(defaults.click());
        large.push_back(extra.click());
        if (extra.current() == before) {
            std::fprintf(stderr, "a click did not choose the scale\n");
            return 1;
        }
    }
    std::printf("scale click, processor time per click (median of %d)\n", clicks);
    std::printf("  built-in data (floor)      %7.3f ms\n", median(floor));
    std::printf("  %d extra definitions    %7.3f ms\n", ExtraDefinitions, median(large));
    std::printf("  ratio                      %7.2f\n", median(large) / median(floor));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return runInFreshApplication(argc, argv, [&] { return benchmark(argc, argv); });
}
