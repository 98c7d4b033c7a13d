// Spelling on a key change: every built-in scale in every key, and a user
// scale of all twelve notes, with Auto Note Naming on. The floor is the
// same spelling with Auto Note Naming off, which walks the same degrees and
// copies each key's first name: the least any spelling does. The ratio of
// the medians is printed at the end. Scales of one to twelve notes show how
// the time grows with the notes.
#include "music/Spelling.h"

#include "config/EmbeddedResources.h"
#include "config/KeysFile.h"
#include "config/ScalesFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

struct Library {
    KeysFile keys;
    ScalesFile scales;
    ScaleDef chromatic;

    Library()
    {
        keys.readFrom(findEmbeddedResource(EmbeddedType::CONFIG, KeysFile::DefaultsId));
        scales.readFrom(findEmbeddedResource(EmbeddedType::CONFIG, ScalesFile::DefaultsId));
        chromatic.stepCount = 12;
        chromatic.steps.fill(1);
    }
};

const Library& library()
{
    static const Library l;
    return l;
}

void spellEveryScaleInEveryKey(benchmark::State& state, bool autoNaming)
{
    const Library& l = library();
    for (auto _ : state) {
        for (const KeyDef& key : l.keys.records()) {
            for (const ScaleDef& scale : l.scales.records()) {
                ScaleSpelling s = spellScale(l.keys, key, scale.steps.data(), scale.stepCount, autoNaming);
                benchmark::DoNotOptimize(s.names.data());
            }
        }
    }
    state.counters["spellings"] = double(l.keys.size() * l.scales.size());
}

void spellTwelveNotes(benchmark::State& state, bool autoNaming)
{
    const Library& l = library();
    for (auto _ : state) {
        for (const KeyDef& key : l.keys.records()) {
            ScaleSpelling s = spellScale(l.keys, key, l.chromatic.steps.data(), 12, autoNaming);
            benchmark::DoNotOptimize(s.names.data());
        }
    }
}

// Scales of one to twelve notes a semitone apart: the time per spelling
// must grow linearly with the notes.
void BM_NotesAutoNaming(benchmark::State& state)
{
    const Library& l = library();
    const int notes = static_cast<int>(state.range(0));
    std::array<int, 12> steps{};
    steps.fill(1);
    steps[notes - 1] = 13 - notes;
    for (auto _ : state) {
        ScaleSpelling s = spellScale(l.keys, *l.keys.first(), steps.data(), notes, true);
        benchmark::DoNotOptimize(s.names.data());
    }
    state.SetComplexityN(notes);
}

void BM_BuiltInScalesAutoNaming(benchmark::State& state) { spellEveryScaleInEveryKey(state, true); }
void BM_BuiltInScalesFloor(benchmark::State& state) { spellEveryScaleInEveryKey(state, false); }
void BM_TwelveNotesAutoNaming(benchmark::State& state) { spellTwelveNotes(state, true); }
void BM_TwelveNotesFloor(benchmark::State& state) { spellTwelveNotes(state, false); }

// Prints as usual, then the ratio of each measurement to its floor, from the
// medians of the repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* name : {"BM_BuiltInScales", "BM_TwelveNotes"}) {
            const std::string measured = std::string(name) + "AutoNaming";
            const std::string floor = std::string(name) + "Floor";
            if (medians_.count(measured) && medians_.count(floor) && medians_[floor] > 0)
                std::printf("%s: %.2f x the floor (medians %.3f us and %.3f us)\n", name,
                            medians_[measured] / medians_[floor], medians_[measured], medians_[floor]);
        }
    }

private:
    std::map<std::string, double> medians_;
};

} // namespace

BENCHMARK(BM_BuiltInScalesAutoNaming)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuiltInScalesFloor)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwelveNotesAutoNaming)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwelveNotesFloor)->Repetitions(7)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NotesAutoNaming)->DenseRange(1, 12)->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
