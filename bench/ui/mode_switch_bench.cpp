// Processor time of a mode switch, Scales to Chords or back, from the call
// to the painted window, on main windows with 4,000 and with 8,000 added
// definitions (half scales, half chords). The two windows switch in turn;
// each figure is the median [min..max] of the runs, and the growth is the
// ratio of the two sizes run by run (about 2 when a switch is linear in the
// lists, 1 when it is flat), beside the built-in data as the floor.
//
//   mode_switch_bench [switches]
#include "BenchTiming.h"
#include "UiFixture.h"
#include "support/MadeUpDefinitions.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/Mode.h"
#include "ui/pane/LeftPane.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

class Switched {
public:
    explicit Switched(int addedDefinitions)
    {
        if (addedDefinitions > 0) {
            appendMadeUpDefinitions(f_.app.scales, f_.app.chords, addedDefinitions / 2, 3, 5, 8,
                                    "Made up ");
            f_.pane().buildScaleList();
            f_.pane().buildChordList();
        }
        QCoreApplication::processEvents();
    }

    // One switch to the other of Scales and Chords, and the paint it brings.
    double toggle()
    {
        const int next = f_.doc.mode() == ModeScales ? ModeChords : ModeScales;
        const double start = processCpuMs();
        f_.doc.setMode(next);
        QCoreApplication::processEvents();
        return processCpuMs() - start;
    }

private:
    UiFixture f_;
};

int benchmark(int argc, char** argv)
{
    const int switches = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    Switched builtIn(0), small(4000), large(8000);
    std::vector<double> floor, at4k, at8k, growth, overFloor;
    for (int i = 0; i < switches; ++i) {
        floor.push_back(builtIn.toggle());
        at4k.push_back(small.toggle());
        at8k.push_back(large.toggle());
        growth.push_back(at8k.back() / at4k.back());
        overFloor.push_back(at8k.back() / floor.back());
    }
    std::printf("mode switch, processor time in ms, median [min..max] of %d\n", switches);
    printSpread("built-in data (floor)", floor);
    printSpread("4000 added definitions", at4k);
    printSpread("8000 added definitions", at8k);
    printSpread("ratio 8000 / 4000", growth);
    printSpread("ratio 8000 / built-in", overFloor);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return runInFreshApplication(argc, argv, [&] { return benchmark(argc, argv); });
}
