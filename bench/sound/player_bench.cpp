// How punctually the note player sends on the real clock, how little
// processor time its worker takes, and what the built-in synthesizer costs:
// with its engine in the loop as the audio output drives it, and rendering
// a request offline as `koramund-cli play --wav` does. Each figure comes
// with a floor measured in the same run: a bare timed wait on the same clock
// for lateness, the engine rendering silence for processor time in the loop,
// the same notes rendered by FluidSynth alone for the offline rendering.
#include "config/FretboardApp.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/PlayRequest.h"
#include "sound/ports/DeviceSwitch.h"
#include "sound/synth/FluidEngine.h"
#include "sound/ports/MidiLog.h"
#include "sound/player/NotePlayer.h"
#include "sound/player/OfflineClock.h"
#include "sound/synth/OfflineSynth.h"
#include "sound/ports/RecordingPort.h"
#include "sound/synth/SoundFont.h"
#include "sound/player/SteadyClock.h"
#include "support/ScriptedPrompt.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <ctime>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

// The default data in a temporary folder, the document on the guitar's
// standard tuning.
class Data {
public:
    Data()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "koramund-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        folder_ = pattern + "/";
        ScriptedPrompt prompt;
        app.start(Folders::fromBase(folder_), prompt);
        doc.replaceData();
    }
    ~Data() { std::filesystem::remove_all(folder_); }

    FretboardApp app;
    FretboardDoc doc{app};

private:
    std::string folder_;
};

// The player on the real clock, sending to `port`.
struct Player {
    // The port's first device is chosen; it opens with the first note.
    explicit Player(MidiPort& port) : midi(port) { midi.selectDevice(1); }
    SteadyClock clock;
    MidiOutput midi;
    NotePlayer player{midi, clock};

    void play(const FretboardDoc& doc, const RequestNotes& notes)
    {
        player.play(notes, playSettings(doc));
        player.waitUntilIdle(std::chrono::seconds(60));
    }
};

// A port that stamps each message on arrival, in front of another port.
class StampingPort : public MidiPort {
public:
    explicit StampingPort(MidiPort* next = nullptr) : next_(next) {}
    std::vector<std::string> outputNames() override { return {"Stamp"}; }
    std::string open(int index) override { return next_ ? next_->open(index) : std::string(); }
    void send(const MidiMessage& message) override
    {
        arrived_.push_back({Clock::now(), message});
        if (next_)
            next_->send(message);
    }
    void close() override
    {
        if (next_)
            next_->close();
    }
    std::vector<TimedMessage> take() { return std::exchange(arrived_, {}); }

private:
    MidiPort* next_;
    std::vector<TimedMessage> arrived_; // only the worker sends
};

// The built-in synthesizer's engine with its SoundFont, played by messages
// and rendered by an audio thread that takes a block of 64 frames whenever
// the block's time has come, as FluidSynth's audio drivers do.
class EngineInTheLoop : public MidiPort {
public:
    explicit EngineInTheLoop(const std::string& soundFont)
    {
        if (!engine_.loadSoundFont(soundFont))
            throw std::runtime_error("cannot load " + soundFont);
        audio_ = std::thread([this] { render(); });
    }
    ~EngineInTheLoop() override
    {
        running_ = false;
        audio_.join();
    }
    std::vector<std::string> outputNames() override { return {"Engine"}; }
    std::string open(int) override { return {}; }
    void send(const MidiMessage& message) override { engine_.play(message); }
    void close() override {}

private:
    void render()
    {
        constexpr int Frames = 64;
        const auto period = std::chrono::nanoseconds(1'000'000'000LL * Frames / FluidEngine::SampleRate);
        float left[Frames], right[Frames];
        for (auto next = Clock::now(); running_; next += period) {
            fluid_synth_write_float(engine_.synth(), Frames, left, 0, 1, right, 0, 1);
            benchmark::DoNotOptimize(left[0] + right[0]);
            std::this_thread::sleep_until(next + period);
        }
    }

    FluidEngine engine_;
    std::atomic<bool> running_ = true;
    std::thread audio_;
};

// The built-in synthesizer without its audio output: opening it makes the
// engine and loads the SoundFont, as the synthesizer does when it opens.
class LoadingPort : public MidiPort {
public:
    explicit LoadingPort(std::string soundFont) : soundFont_(std::move(soundFont)) {}
    std::vector<std::string> outputNames() override { return {"Loading"}; }
    std::string open(int) override
    {
        engine_ = std::make_unique<FluidEngine>();
        return engine_->loadSoundFont(soundFont_) ? "" : "the SoundFont cannot be read";
    }
    void send(const MidiMessage& message) override { engine_->play(message); }
    void close() override { engine_.reset(); }

private:
    std::string soundFont_;
    std::unique_ptr<FluidEngine> engine_;
};

// When each message is due, in ms after the request, keyed by status and
// first data byte so that messages due at the same moment can arrive in any
// order; from the request's notes as the player is described to time them.
using Schedule = std::multimap<std::pair<int, int>, double>;

Schedule scheduleOf(const RequestNotes& notes, const PlaySettings& settings)
{
    Schedule due;
    auto add = [&](int channel, int note, double on, double duration) {
        due.insert({{0xC0 | channel, settings.program}, on});
        due.insert({{0x90 | channel, note}, on});
        due.insert({{0x80 | channel, note}, on + duration});
    };
    if (notes.isSequence) {
        for (std::size_t k = 0; k < notes.sequence.size(); ++k)
            add(0, notes.sequence[k], static_cast<double>(k) * notes.spacing, notes.spacing);
    } else {
        for (int i = 0; i < notes.staged.count(); ++i)
            add(NotePlayer::voiceChannel(notes.staged.strings[static_cast<std::size_t>(i)]),
                notes.staged.notes[static_cast<std::size_t>(i)], i * notes.spacing, settings.noteDuration);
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
        lateness.push_back(Ms(m.time - request).count() - it->second);
        due.erase(it);
    }
    for (const auto& [message, ms] : due) {
        if ((message.first & 0xF0) != 0xC0) // a channel's program goes out only when it differs
            throw std::runtime_error("a scheduled note was not sent");
    }
}

// The floor: a thread waiting on a condition variable until each due time
// of the schedule, as late as the system makes any timed wait.
void addFloorLateness(const Schedule& due, std::vector<double>& lateness)
{
    std::vector<double> times;
    for (const auto& [message, ms] : due)
        times.push_back(ms);
    std::sort(times.begin(), times.end());
    std::mutex mutex;
    std::condition_variable never;
    std::unique_lock lock(mutex);
    const Clock::time_point start = Clock::now();
    for (double ms : times) {
        const auto at = start + std::chrono::duration_cast<Clock::duration>(Ms(ms));
        while (Clock::now() < at)
            never.wait_until(lock, at);
        lateness.push_back(Ms(Clock::now() - at).count());
    }
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

void report(benchmark::State& state, const char* name, const std::vector<double>& lateness)
{
    state.counters[std::string(name) + "_median_ms"] = percentile(lateness, 0.5);
    state.counters[std::string(name) + "_p99_ms"] = percentile(lateness, 0.99);
    state.counters[std::string(name) + "_max_ms"] = percentile(lateness, 1.0);
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string soundFont()
{
    std::optional<std::string> found = findSoundFont(std::nullopt);
    if (!found)
        throw std::runtime_error("no General MIDI SoundFont installed");
    return *found;
}

RequestNotes scaleRun()
{
    RequestNotes notes;
    notes.isSequence = true;
    for (int k = 0; k < 24; ++k)
        notes.sequence.push_back(40 + k);
    notes.spacing = 100;
    return notes;
}

// Lateness of every message of a Play Tuning and of a 24-note scale
// against its due time, measured from the request, beside the floor.
void BM_EventLateness(benchmark::State& state)
{
    Data data;
    data.app.preferences.values.tuningNoteDelay = 200;
    data.app.preferences.values.noteDuration = 400;
    StampingPort port;
    Player p(port);
    const PlaySettings settings = playSettings(data.doc);
    const RequestNotes requests[] = {*requestNotes(data.doc, PlayRequest::Tuning), scaleRun()};

    std::vector<double> lateness, floor;
    for (auto _ : state) {
        for (const RequestNotes& notes : requests) {
            Clock::time_point request = Clock::now();
            p.play(data.doc, notes);
            addLateness(port.take(), request, scheduleOf(notes, settings), lateness);
            addFloorLateness(scheduleOf(notes, settings), floor);
        }
    }
    state.counters["messages"] = static_cast<double>(lateness.size());
    report(state, "late", lateness);
    report(state, "floor", floor);
    state.counters["median_ratio"] = percentile(lateness, 0.5) / percentile(floor, 0.5);
}
BENCHMARK(BM_EventLateness)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// Processor time of the whole process (the worker; the requesting thread
// only waits) while a 3-second tuning plays, as a share of the wall time.
void BM_WorkerCpu(benchmark::State& state)
{
    Data data;
    data.app.preferences.values.tuningNoteDelay = 400; // 5 x 400 + 1000 ms
    data.app.preferences.values.noteDuration = 1000;
    StampingPort port;
    Player p(port);
    const RequestNotes tuning = *requestNotes(data.doc, PlayRequest::Tuning);
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        double cpuStart = processCpuSeconds();
        Clock::time_point start = Clock::now();
        p.play(data.doc, tuning);
        wall += std::chrono::duration<double>(Clock::now() - start).count();
        cpu += processCpuSeconds() - cpuStart;
        port.take();
    }
    state.counters["wall_s"] = wall / static_cast<double>(state.iterations());
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_WorkerCpu)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// A tuning played to the synthesizer's engine while its audio thread
// renders: the player's lateness and the process's processor time, against
// the floor of the same engine rendering silence for the same time.
void BM_SynthesizerInTheLoop(benchmark::State& state)
{
    Data data;
    data.app.preferences.values.tuningNoteDelay = 400;
    data.app.preferences.values.noteDuration = 1000;
    const RequestNotes tuning = *requestNotes(data.doc, PlayRequest::Tuning);
    const PlaySettings settings = playSettings(data.doc);
    std::vector<double> lateness;
    double cpu = 0, floorCpu = 0, wall = 0;
    for (auto _ : state) {
        EngineInTheLoop engine(soundFont());
        StampingPort port(&engine);
        Player p(port);
        double cpuStart = processCpuSeconds();
        Clock::time_point start = Clock::now();
        p.play(data.doc, tuning);
        const auto played = Clock::now() - start;
        cpu += processCpuSeconds() - cpuStart;
        wall += std::chrono::duration<double>(played).count();
        addLateness(port.take(), start, scheduleOf(tuning, settings), lateness);

        cpuStart = processCpuSeconds();
        std::this_thread::sleep_for(played);
        floorCpu += processCpuSeconds() - cpuStart;
    }
    report(state, "late", lateness);
    state.counters["cpu_percent"] = 100.0 * cpu / wall;
    state.counters["floor_cpu_percent"] = 100.0 * floorCpu / wall;
    state.counters["cpu_ratio"] = cpu / floorCpu;
}
BENCHMARK(BM_SynthesizerInTheLoop)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// How late the first note of a tuning is when the tuning comes right after
// the synthesizer was chosen: opened by its first note, and opened in the
// background on the choice (DeviceSwitch) with the request made once it is
// ready, as the window makes it.
void BM_FirstNoteAfterAChoice(benchmark::State& state)
{
    Data data;
    const RequestNotes tuning = *requestNotes(data.doc, PlayRequest::Tuning);
    std::vector<double> openedByTheNote, openedOnTheChoice;
    for (auto _ : state) {
        for (bool inBackground : {false, true}) {
            LoadingPort synth(soundFont());
            StampingPort port(&synth);
            Player p(port);
            DeviceSwitch devices(p.player, p.midi);
            if (inBackground) {
                devices.choose(1, {});
                devices.waitUntilOpened();
            }
            Clock::time_point request = Clock::now();
            p.play(data.doc, tuning);
            std::vector<TimedMessage> sent = port.take();
            (inBackground ? openedOnTheChoice : openedByTheNote).push_back(Ms(sent.front().time - request).count());
        }
    }
    state.counters["opened_by_the_note_ms"] = percentile(openedByTheNote, 0.5);
    state.counters["opened_on_the_choice_ms"] = percentile(openedOnTheChoice, 0.5);
}
BENCHMARK(BM_FirstNoteAfterAChoice)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The notes of a request played into the built-in synthesizer offline, as
// `koramund-cli play --wav` plays them: the note player on the offline
// clock, the messages logged, the log rendered through the synthesizer's
// engine (renderOffline). Returns the samples.
std::vector<std::int16_t> playIntoOfflineSynthesizer(const std::string& font, const RequestNotes& notes,
                                                     const PlaySettings& settings, int tailMs)
{
    OfflineClock clock;
    RecordingPort port(clock);
    MidiOutput midi(port);
    midi.selectDevice(1);
    midi.openDevice();
    NotePlayer player(midi, clock);
    const PlayerClock::TimePoint start = clock.now();
    player.play(notes, settings);
    player.waitUntilIdle(std::chrono::seconds(60));
    std::optional<std::vector<std::int16_t>> samples =
        renderOffline(font, logSince(port.messages(), start), tailMs);
    if (!samples)
        throw std::runtime_error("cannot render with " + font);
    return std::move(*samples);
}

// The floor: the same messages at the same milliseconds given straight to a
// FluidSynth synthesizer made and loaded as the engine makes it, the same
// length rendered into a float buffer, without the player, the log or the
// conversion to 16-bit samples. Returns the processor time of the SoundFont
// load alone.
double renderWithFluidSynthAlone(const std::string& font, const std::vector<LoggedMessage>& log,
                                 int tailMs, std::vector<float>& out)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", FluidEngine::SampleRate);
    fluid_settings_setnum(settings, "synth.gain", 0.5);
    fluid_synth_t* synth = new_fluid_synth(settings);
    const double loadStart = processCpuSeconds();
    if (fluid_synth_sfload(synth, font.c_str(), 1) == FLUID_FAILED)
        throw std::runtime_error("cannot load " + font);
    const double load = processCpuSeconds() - loadStart;

    const auto frameAt = [](int ms) { return static_cast<long long>(ms) * FluidEngine::SampleRate / 1000; };
    out.clear();
    long long rendered = 0;
    const auto renderTo = [&](long long frame) {
        constexpr long long Block = 1024;
        while (rendered < frame) {
            const int count = static_cast<int>(std::min(Block, frame - rendered));
            const std::size_t at = out.size();
            out.resize(at + 2 * static_cast<std::size_t>(count));
            fluid_synth_write_float(synth, count, out.data() + at, 0, 2, out.data() + at, 1, 2);
            rendered += count;
        }
    };
    for (const LoggedMessage& logged : log) {
        renderTo(frameAt(logged.ms));
        const MidiMessage& m = logged.message;
        switch (m.kind()) {
        case 0x90: fluid_synth_noteon(synth, m.channel(), m.data1, m.data2); break;
        case 0x80: fluid_synth_noteoff(synth, m.channel(), m.data1); break;
        case 0xC0: fluid_synth_program_change(synth, m.channel(), m.data1); break;
        default: break;
        }
    }
    renderTo(frameAt(log.back().ms + tailMs));
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return load;
}

// A tuning with the default preferences and a 24-note scale played into
// the built-in synthesizer offline with their fading tails, against the
// floor of the same notes rendered by FluidSynth alone: the processor time
// of each, the floor's SoundFont load (in both), and their ratios with and
// without the load.
void BM_PlayedIntoOfflineSynthesizer(benchmark::State& state)
{
    Data data;
    constexpr int Tail = 1500; // as koramund-cli play --wav
    const PlaySettings settings = playSettings(data.doc);
    const RequestNotes requests[] = {*requestNotes(data.doc, PlayRequest::Tuning), scaleRun()};
    const std::string font = soundFont();

    // The messages the player sends, taken once for the floor.
    std::vector<std::vector<LoggedMessage>> logs;
    for (const RequestNotes& notes : requests) {
        OfflineClock clock;
        RecordingPort port(clock);
        MidiOutput midi(port);
        midi.selectDevice(1);
        NotePlayer player(midi, clock);
        const PlayerClock::TimePoint start = clock.now();
        player.play(notes, settings);
        player.waitUntilIdle(std::chrono::seconds(60));
        logs.push_back(logSince(port.messages(), start));
    }

    std::vector<double> played, floor, loads;
    std::vector<float> floorSamples;
    double audio = 0;
    for (auto _ : state) {
        double cpu = processCpuSeconds();
        std::size_t samples = 0;
        for (const RequestNotes& notes : requests)
            samples += playIntoOfflineSynthesizer(font, notes, settings, Tail).size();
        played.push_back(processCpuSeconds() - cpu);

        cpu = processCpuSeconds();
        double load = 0;
        std::size_t floorCount = 0;
        for (const std::vector<LoggedMessage>& log : logs) {
            load += renderWithFluidSynthAlone(font, log, Tail, floorSamples);
            floorCount += floorSamples.size();
        }
        floor.push_back(processCpuSeconds() - cpu);
        loads.push_back(load);
        if (floorCount != samples)
            throw std::runtime_error("the floor rendered another length");
        audio = static_cast<double>(samples) / 2 / FluidEngine::SampleRate;
    }
    state.counters["audio_s"] = audio;
    state.counters["cpu_ms"] = 1e3 * percentile(played, 0.5);
    state.counters["floor_cpu_ms"] = 1e3 * percentile(floor, 0.5);
    state.counters["floor_load_ms"] = 1e3 * percentile(loads, 0.5);
    state.counters["cpu_ratio"] = percentile(played, 0.5) / percentile(floor, 0.5);
    // Both load the SoundFont alike; without it, the rendering alone.
    state.counters["render_ratio"] = (percentile(played, 0.5) - percentile(loads, 0.5))
                                     / (percentile(floor, 0.5) - percentile(loads, 0.5));
}
BENCHMARK(BM_PlayedIntoOfflineSynthesizer)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
