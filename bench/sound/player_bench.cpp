// How punctually the note player sends, and how little processor time its
// worker takes while it waits for the next event.
#include "config/FretboardApp.h"
#include "fretboard/FretboardDoc.h"
#include "sound/NotePlayer.h"
#include "sound/PlayRequests.h"
#include "sound/RecordingPort.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <filesystem>
#include <map>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// The default data in a temporary folder, the document on the guitar's
// standard tuning and the player on a recording port.
class Rig {
public:
    Rig()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "koramund-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        folder_ = pattern + "/";
        ScriptedPrompt prompt;
        app.start(Folders::fromBase(folder_), prompt);
        doc.replaceData();
        midi.selectDevice(1);
    }
    ~Rig() { std::filesystem::remove_all(folder_); }

    FretboardApp app;
    FretboardDoc doc{app};
    RecordingPort port;
    MidiOutput midi{port};
    NotePlayer player{midi, doc};

private:
    std::string folder_;
};

// When each message is due, in ms after the request, keyed by status and
// first data byte so that messages due at the same moment can arrive in any
// order.
using Schedule = std::multimap<std::pair<int, int>, double>;

Schedule tuningSchedule(const FretboardDoc& doc, int delay, int duration)
{
    Schedule due;
    StagedNotes staged = tuningNotes(doc);
    for (int i = 0; i < staged.count(); ++i) {
        int channel = NotePlayer::voiceChannel(staged.strings[static_cast<std::size_t>(i)]);
        int note = staged.notes[static_cast<std::size_t>(i)];
        double on = i * delay;
        due.insert({{0xC0 | channel, doc.currentInstrument()->midiProgram}, on});
        due.insert({{0x90 | channel, note}, on});
        due.insert({{0x80 | channel, note}, on + duration});
    }
    return due;
}

Schedule scaleSchedule(const std::vector<int>& notes, int duration)
{
    Schedule due;
    for (std::size_t k = 0; k < notes.size(); ++k) {
        due.insert({{0x90, notes[k]}, static_cast<double>(k) * duration});
        due.insert({{0x80, notes[k]}, static_cast<double>(k + 1) * duration});
    }
    return due;
}

void addLateness(const std::vector<TimedMessage>& sent, Clock::time_point request, Schedule due,
                 std::vector<double>& lateness)
{
    for (const TimedMessage& m : sent) {
        auto it = due.find({m.message.status, m.message.data1});
        if (it == due.end())
            throw std::runtime_error("a message that was not scheduled");
        double ms = std::chrono::duration<double, std::milli>(m.time - request).count();
        lateness.push_back(ms - it->second);
        due.erase(it);
    }
    // A channel's Program Change goes out only with its first note ever.
    for (const auto& [message, ms] : due) {
        if ((message.first & 0xF0) != 0xC0)
            throw std::runtime_error("a scheduled note was not sent");
    }
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Lateness of every message of a Play Tuning and of a 24-note scale
// against its due time, measured from the request.
void BM_EventLateness(benchmark::State& state)
{
    constexpr int Delay = 200, Duration = 400, ScaleNote = 100;
    Rig rig;
    rig.app.preferences.values.tuningNoteDelay = Delay;
    rig.app.preferences.values.noteDuration = Duration;
    std::vector<int> scale(24);
    for (int k = 0; k < 24; ++k)
        scale[static_cast<std::size_t>(k)] = 40 + k;

    std::vector<double> lateness;
    for (auto _ : state) {
        rig.port.clear();
        Clock::time_point request = Clock::now();
        playRequest(rig.player, PlayRequest::Tuning);
        rig.player.waitUntilIdle(std::chrono::seconds(30));
        addLateness(rig.port.messages(), request, tuningSchedule(rig.doc, Delay, Duration), lateness);

        rig.port.clear();
        request = Clock::now();
        rig.player.playSequence(scale, false, ScaleNote);
        rig.player.waitUntilIdle(std::chrono::seconds(30));
        addLateness(rig.port.messages(), request, scaleSchedule(scale, ScaleNote), lateness);
    }
    state.counters["messages"] = static_cast<double>(lateness.size());
    state.counters["late_median_ms"] = percentile(lateness, 0.5);
    state.counters["late_p99_ms"] = percentile(lateness, 0.99);
    state.counters["late_max_ms"] = percentile(lateness, 1.0);
}
BENCHMARK(BM_EventLateness)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Processor time of the whole process (the worker; the requesting thread
// only waits) while a 3-second tuning plays, as a share of the wall time.
void BM_WorkerCpu(benchmark::State& state)
{
    Rig rig;
    rig.app.preferences.values.tuningNoteDelay = 400; // 5 x 400 + 1000 ms
    rig.app.preferences.values.noteDuration = 1000;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        double cpuStart = processCpuSeconds();
        Clock::time_point start = Clock::now();
        playRequest(rig.player, PlayRequest::Tuning);
        rig.player.waitUntilIdle(std::chrono::seconds(30));
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        cpu += processCpuSeconds() - cpuStart;
    }
    state.counters["wall_s"] = wall / static_cast<double>(state.iterations());
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_WorkerCpu)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
