// Processor time of the chord voicings and the scale positions on the
// built-in chords and scales, root A:
//   - the voicings of each chord on a six-string guitar in standard tuning
//     with 24 frets, span 4, and on twelve strings a fourth apart (goals:
//     under 10 ms and under 50 ms for any chord);
//   - the positions of each scale in each system on the guitar (goal: under
//     1 ms).
// Each figure is the median [min..max] over the rounds of the slowest chord
// or scale of the round.
//
//   fingering_bench [rounds]
#include "BenchTiming.h"
#include "fingering/ChordVoicings.h"
#include "fingering/ScalePositions.h"
#include "music/ChordDef.h"
#include "music/ScaleDef.h"
#include "config/FretboardApp.h"
#include "support/ScriptedPrompt.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Strings a fourth apart from the low E, the low one first.
NeckStrings fourths(int count, int frets)
{
    NeckStrings neck;
    neck.frets = frets;
    for (int i = 0; i < count; ++i) {
        const int note = 28 + 5 * i;
        neck.strings.push_back({count - 1 - i, (note + 3) % 12, note});
    }
    return neck;
}

// What the runs found, so that none is left out as unused.
std::size_t foundInAll = 0;

// The slowest of the calls, in milliseconds.
template <typename Item>
double slowest(const std::list<Item>& items, const std::function<std::size_t(const Item&)>& run)
{
    double worst = 0;
    for (const Item& item : items) {
        const double start = processCpuMs();
        foundInAll += run(item);
        worst = std::max(worst, processCpuMs() - start);
    }
    return worst;
}

int benchmark(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    char pattern[] = "/tmp/koramund-bench-XXXXXX";
    const std::string folder = std::string(mkdtemp(pattern)) + "/";
    FretboardApp app;
    ScriptedPrompt prompt;
    if (!app.start(Folders::fromBase(folder), prompt)) {
        std::fprintf(stderr, "the built-in data did not start\n");
        return 1;
    }
    const InstrumentDef& guitar = app.instruments.records().front();
    const NeckStrings six = neckStrings(guitar.tunings.front(), guitar.stringCount, 24);
    const NeckStrings twelve = fourths(12, 24);
    constexpr PitchClass A = 0;
    VoicingRules rules;
    rules.span = 4;

    std::vector<double> onSix, onTwelve, positions;
    for (int i = 0; i < rounds; ++i) {
        onSix.push_back(slowest<ChordDef>(app.chords.records(), [&](const ChordDef& chord) {
            return chordVoicings(six, A, chord, rules).size();
        }));
        onTwelve.push_back(slowest<ChordDef>(app.chords.records(), [&](const ChordDef& chord) {
            return chordVoicings(twelve, A, chord, rules).size();
        }));
        positions.push_back(slowest<ScaleDef>(app.scales.records(), [&](const ScaleDef& scale) {
            std::size_t found = 0;
            for (PositionSystem system :
                 {PositionSystem::Boxes, PositionSystem::ThreeNotesPerString, PositionSystem::Caged})
                found += scalePositions(six, A, scale, system).size();
            return found;
        }));
    }
    std::printf("fingering, processor time of the slowest chord or scale in ms, median [min..max] of %d\n",
                rounds);
    printSpread("voicings, 6 strings, 24 frets", onSix);
    printSpread("voicings, 12 strings, 24 frets", onTwelve);
    printSpread("positions, all three systems", positions);
    std::printf("  goals: 10, 50 and 1 ms (%zu voicings and positions found)\n", foundInAll);
    std::filesystem::remove_all(folder);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return benchmark(argc, argv);
}
