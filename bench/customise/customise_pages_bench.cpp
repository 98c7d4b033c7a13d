// Processor time of the Scales and Chords customise pages with 4,000 and
// with 8,000 added definitions (half scales, half chords): opening the page
// (the dialog prepared and shown, its list filled), Modify of a row in the
// middle (renamed), and moving that row down. The two sizes run in turn;
// each figure is the median [min..max] of the runs, and the growth is the
// ratio of the two sizes run by run (about 2 when linear in the list).
//
//   customise_pages_bench [runs]
#include "BenchTiming.h"
#include "CustomiseFixture.h"
#include "support/MadeUpDefinitions.h"

#include "customise/CustomChord.h"
#include "customise/CustomScale.h"
#include "customise/UpDownArrows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

class Edited {
public:
    explicit Edited(int addedDefinitions)
    {
        appendMadeUpDefinitions(f_.app.scales, f_.app.chords, addedDefinitions / 2, 3, 5, 8,
                                "Made up ");
    }

    double open(CustomiseKind kind)
    {
        const double start = processCpuMs();
        f_.open(kind);
        const double spent = processCpuMs() - start;
        f_.dialog.reject();
        QCoreApplication::processEvents();
        return spent;
    }

    // Opens the page untimed, then times `edit` on it.
    double edit(CustomiseKind kind, const std::function<void(ToneEditorPage&)>& edit)
    {
        f_.open(kind);
        ToneEditorPage& page = kind == CustomiseKind::Scales
                                   ? static_cast<ToneEditorPage&>(*f_.dialog.scalePage())
                                   : *f_.dialog.chordPage();
        page.list().chooseRow(page.list().rowCount() / 2);
        QCoreApplication::processEvents();
        const double start = processCpuMs();
        edit(page);
        QCoreApplication::processEvents();
        const double spent = processCpuMs() - start;
        f_.dialog.reject();
        QCoreApplication::processEvents();
        return spent;
    }

private:
    CustomiseFixture f_;
};

void rename(ToneEditorPage& page)
{
    static int count = 0;
    page.nameEdit().setText("Renamed " + QString::number(++count));
    page.modifyButton()->click();
}

void moveDown(ToneEditorPage& page)
{
    page.moveControl()->downButton()->click();
}

int benchmark(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    Edited small(4000), large(8000);
    std::printf("customise pages, processor time in ms, median [min..max] of %d\n", runs);
    for (CustomiseKind kind : {CustomiseKind::Scales, CustomiseKind::Chords}) {
        struct Action {
            const char* name;
            std::function<double(Edited&)> run;
        };
        const std::vector<Action> actions = {
            {"open", [kind](Edited& e) { return e.open(kind); }},
            {"modify", [kind](Edited& e) { return e.edit(kind, rename); }},
            {"move down", [kind](Edited& e) { return e.edit(kind, moveDown); }},
        };
        for (const Action& action : actions) {
            std::vector<double> at4k, at8k, growth;
            for (int i = 0; i < runs; ++i) {
                at4k.push_back(action.run(small));
                at8k.push_back(action.run(large));
                growth.push_back(at8k.back() / at4k.back());
            }
            const std::string title = customiseCaption(kind).toStdString() + ", " + action.name;
            std::printf("%s\n", title.c_str());
            printSpread("4000 added definitions", at4k);
            printSpread("8000 added definitions", at8k);
            printSpread("ratio 8000 / 4000", growth);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    TempDir settings;
    setenv("XDG_CONFIG_HOME", settings.path().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return benchmark(argc, argv);
}
