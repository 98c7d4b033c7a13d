// Against a floor: every voicing of C major within four frets on a 24-fret
// guitar (goal under 10 ms) and on twelve strings a fourth apart (under 50
// ms), and each position system of C major (under 1 ms), each beside the
// least any enumeration of the same answer does: copying that many voicings
// or positions into a new list. Prints each median with its range and its
// ratio to the floor's median.
#include "fingering/ChordVoicings.h"
#include "fingering/ScalePositions.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

constexpr int WholeNeck = 24;
// Pitch classes count semitones up from A, so C is 3.
constexpr PitchClass C = 3, A = 0;

ChordDef major()
{
    ChordDef chord;
    chord.name = "Major";
    // Two steps give three notes: 4 semitones up to the third, then 3 more to the fifth, which is
    // 0, 4 and 7 above the root. The step back to the octave is left out here, while the scales
    // below include theirs.
    chord.stepCount = 2;
    chord.steps[0] = 4;
    chord.steps[1] = 3;
    return chord;
}

ScaleDef scale(std::initializer_list<int> steps)
{
    ScaleDef s;
    s.stepCount = int(steps.size());
    // Nothing checks the length, so the list must fit in the steps array of ScaleDef.
    std::copy(steps.begin(), steps.end(), s.steps.begin());
    return s;
}

// Strings from the low one up, as MIDI notes; index 0 the highest.
NeckStrings neckOf(std::initializer_list<int> lowToHigh)
{
    TuningDef tuning;
    const int n = int(lowToHigh.size());
    // The list runs low to high but index 0 is the highest string, so filling starts at the far
    // end: of the guitar's six notes, 40 lands at index 5 and 64 at index 0.
    int s = n - 1;
    for (int note : lowToHigh) {
        tuning.stringNote[s] = note;
        // MIDI note 69 is an A, and adding 3 makes it 72, a multiple of 12, hence class 0. The low
        // E, 40, gives 43 % 12 = 7.
        tuning.stringPitch[s] = (note + 3) % 12;
        --s;
    }
    return neckStrings(tuning, n, WholeNeck);
}

const NeckStrings& guitar()
{
    // Built once, on the first call. positions() asks for the neck inside its timed loop, so
    // building it afresh there would count in the figure.
    static const NeckStrings neck = neckOf({40, 45, 50, 55, 59, 64});
    return neck;
}

const NeckStrings& twelveStrings()
{
    static const NeckStrings neck = neckOf({28, 33, 38, 43, 48, 53, 58, 63, 68, 73, 78, 83});
    return neck;
}

void voicings(benchmark::State& state, const NeckStrings& neck)
{
    const ChordDef chord = major();
    std::size_t rows = 0;
    for (auto _ : state) {
        // The list is also freed within the iteration, as the copy in voicingsFloor is, so both
        // sides of the ratio include allocation and release.
        std::vector<Voicing> found = chordVoicings(neck, C, chord, {});
        rows = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["voicings"] = double(rows);
}

void voicingsFloor(benchmark::State& state, const NeckStrings& neck)
{
    // Found before the loop, so the search itself is not timed. Chord, root and rules must match
    // those in voicings(), or the ratio would compare different answers.
    const std::vector<Voicing> answer = chordVoicings(neck, C, major(), {});
    for (auto _ : state) {
        std::vector<Voicing> copy = answer;
        benchmark::DoNotOptimize(copy.data());
    }
}

void positions(benchmark::State& state, PositionSystem system)
{
    // The seven steps add up to 12, closing the octave.
    const ScaleDef majorScale = scale({2, 2, 1, 2, 2, 2, 1});
    for (auto _ : state) {
        std::vector<ScalePosition> found = scalePositions(guitar(), C, majorScale, system);
        benchmark::DoNotOptimize(found.data());
    }
}

void positionsFloor(benchmark::State& state, PositionSystem system)
{
    const std::vector<ScalePosition> answer = scalePositions(guitar(), C, scale({2, 2, 1, 2, 2, 2, 1}), system);
    for (auto _ : state) {
        std::vector<ScalePosition> copy = answer;
        benchmark::DoNotOptimize(copy.data());
    }
}

void BM_VoicingsSixStrings(benchmark::State& state) { voicings(state, guitar()); }
void BM_VoicingsSixStringsFloor(benchmark::State& state) { voicingsFloor(state, guitar()); }
void BM_VoicingsTwelveStrings(benchmark::State& state) { voicings(state, twelveStrings()); }
void BM_VoicingsTwelveStringsFloor(benchmark::State& state) { voicingsFloor(state, twelveStrings()); }
void BM_PositionsBoxes(benchmark::State& state) { positions(state, PositionSystem::Boxes); }
void BM_PositionsBoxesFloor(benchmark::State& state) { positionsFloor(state, PositionSystem::Boxes); }
void BM_Positions3nps(benchmark::State& state) { positions(state, PositionSystem::ThreeNotesPerString); }
void BM_Positions3npsFloor(benchmark::State& state) { positionsFloor(state, PositionSystem::ThreeNotesPerString); }
void BM_PositionsCaged(benchmark::State& state) { positions(state, PositionSystem::Caged); }
void BM_PositionsCagedFloor(benchmark::State& state) { positionsFloor(state, PositionSystem::Caged); }

// Prints as usual, then each measurement's median with the range of its
// repetitions and its ratio to the floor's median.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            // The library reports each repetition with an empty aggregate name and then the
            // aggregates; those other than the median pass through both branches unused.
            if (run.aggregate_name == "median")
                medians_[name] = run.GetAdjustedRealTime();
            else if (run.aggregate_name.empty()) {
                auto& [low, high] = ranges_[name];
                const double t = run.GetAdjustedRealTime();
                // A new entry starts as {0, 0}, so a low of 0 means no time yet. Times of 5, 3 and
                // 8 leave low 3 and high 8.
                low = low == 0 ? t : std::min(low, t);
                high = std::max(high, t);
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // These names must equal the registered functions' names, each with a partner ending in
        // Floor; a renamed benchmark would silently drop out of the summary.
        for (const char* name : {"BM_VoicingsSixStrings", "BM_VoicingsTwelveStrings", "BM_PositionsBoxes",
                                 "BM_Positions3nps", "BM_PositionsCaged"}) {
            const std::string floor = std::string(name) + "Floor";
            // A filter on the command line can leave out either half of a pair. The counts are
            // tested before indexing, since operator[] would add an empty entry.
            if (!medians_.count(name) || !medians_.count(floor) || medians_[floor] <= 0)
                continue;
            const auto [low, high] = ranges_[name];
            // The times are printed as they were stored, so the us label holds only while every
            // registration below keeps kMicrosecond.
            std::printf("%s: median %.3f us (range %.3f-%.3f), %.1f x the floor (%.3f us)\n", name, medians_[name],
                        low, high, medians_[name] / medians_[floor], medians_[floor]);
        }
    }

private:
    // Keyed by the function name alone, without the repetition suffix that the library adds to the
    // full run name.
    std::map<std::string, double> medians_;
    std::map<std::string, std::pair<double, double>> ranges_;
};

} // namespace

// The library computes a median only from two or more repetitions; without them the summary would
// have nothing to print.
BENCHMARK(BM_VoicingsSixStrings)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VoicingsSixStringsFloor)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VoicingsTwelveStrings)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VoicingsTwelveStringsFloor)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PositionsBoxes)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PositionsBoxesFloor)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Positions3nps)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Positions3npsFloor)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PositionsCaged)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PositionsCagedFloor)->Repetitions(7)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Takes the library's own flags out of argv, so whatever is left counts as unrecognised and
    // ends the program with status 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    // One reporter serves the whole run, which lets Finalize pair benchmarks that were reported
    // separately.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
