#include "cli/Commands.h"

#include "config/FileIo.h"
#include "sound/FluidEngine.h"
#include "sound/MidiLog.h"
#include "sound/NotePlayer.h"
#include "sound/OfflineSynth.h"
#include "sound/PlayRequests.h"
#include "sound/RecordingPort.h"
#include "sound/SoundFont.h"
#include "sound/SystemPorts.h"
#include "sound/WavFile.h"

#include <atomic>
#include <charconv>
#include <sstream>
#include <thread>

namespace {

constexpr int WavTailMs = 1500;      // lets the last notes fade in the WAV file
constexpr auto LiveTail = std::chrono::seconds(1); // the device plays out its buffer

struct PlayOptions {
    std::optional<std::string> instrument, tuning, mode, key, scale, chord, cells, midiLog, wav;
};

std::optional<PlayRequest> requestNamed(const std::string& name)
{
    if (name == "tuning")
        return PlayRequest::Tuning;
    if (name == "ascending")
        return PlayRequest::Ascending;
    if (name == "descending")
        return PlayRequest::Descending;
    if (name == "pluck")
        return PlayRequest::PluckChord;
    return std::nullopt;
}

std::optional<int> numberIn(std::string_view text)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "S:C,S:C,...": string index and column 0..12 of each cell to mark.
bool markCells(FretboardDoc& doc, const std::string& list)
{
    std::stringstream items(list);
    std::string item;
    while (std::getline(items, item, ',')) {
        std::size_t colon = item.find(':');
        std::optional<int> string = numberIn(std::string_view(item).substr(0, colon));
        std::optional<int> column = colon == std::string::npos
            ? std::nullopt
            : numberIn(std::string_view(item).substr(colon + 1));
        if (!string || !column || *string < 0 || *string >= doc.currentInstrument->stringCount
            || *column < 0 || *column > FretboardDoc::OpenColumn) {
            cliError("bad cell: " + item + " (give STRING:COLUMN, column 0..12)");
            return false;
        }
        doc.selectionGrid[static_cast<std::size_t>(*string)][static_cast<std::size_t>(*column)] = 1;
        doc.selectionFlag = true;
    }
    return true;
}

// The document as the window would have it: the first entries, then what
// the options name.
bool setUpDocument(CliContext& context, const PlayOptions& options)
{
    FretboardApp& app = context.app;
    FretboardDoc& doc = context.doc;
    if (options.instrument) {
        InstrumentDef* instrument = app.instruments.findByName(*options.instrument);
        if (!instrument) {
            cliError("unknown instrument: " + *options.instrument);
            return false;
        }
        doc.currentInstrument = instrument;
        doc.currentTuning = instrument->tunings.empty() ? nullptr : &instrument->tunings.front();
    }
    if (!doc.currentInstrument) {
        cliError("no instrument to play");
        return false;
    }
    if (options.tuning) {
        doc.currentTuning = doc.currentInstrument->findTuning(*options.tuning);
        if (!doc.currentTuning) {
            cliError("unknown tuning: " + *options.tuning);
            return false;
        }
    }
    if (options.mode) {
        if (*options.mode != "scales" && *options.mode != "chords") {
            cliError("--mode takes scales or chords, not " + *options.mode);
            return false;
        }
        doc.setMode(*options.mode == "chords" ? ModeChords : ModeScales);
    }
    if (options.key) {
        doc.currentKey = app.keys.findKeyByName(*options.key);
        if (!doc.currentKey) {
            cliError("unknown key: " + *options.key);
            return false;
        }
    }
    if (options.scale) {
        doc.currentScale = app.scales.findByName(*options.scale);
        if (!doc.currentScale) {
            cliError("unknown scale: " + *options.scale);
            return false;
        }
    }
    if (options.chord) {
        doc.currentChord = app.chords.findByName(*options.chord);
        if (!doc.currentChord) {
            cliError("unknown chord: " + *options.chord);
            return false;
        }
    }
    doc.respellScale();
    return !options.cells || markCells(doc, *options.cells);
}

bool writeOut(const std::string& path, std::span<const std::uint8_t> bytes)
{
    int error = replaceFile(path, bytes);
    if (error != 0)
        cliError("cannot write " + path + ": " + systemErrorText(error));
    return error == 0;
}

bool writeMidiLog(const std::string& path, const std::vector<LoggedMessage>& log)
{
    std::string text;
    for (const LoggedMessage& logged : log)
        text += logLine(logged) + "\n";
    return writeOut(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace

int runPlay(CliContext& context, CliArguments& args)
{
    PlayOptions options{args.take("--instrument"), args.take("--tuning"), args.take("--mode"),
                        args.take("--key"),        args.take("--scale"),  args.take("--chord"),
                        args.take("--cells"),      args.take("--midi-log"), args.take("--wav")};
    std::optional<std::string> requestName = args.takeWord();
    if (!args.finish())
        return CliUsage;
    if (!requestName) {
        cliError("play needs tuning, ascending, descending or pluck");
        return CliUsage;
    }
    std::optional<PlayRequest> request = requestNamed(*requestName);
    if (!request) {
        cliError("unknown play request: " + *requestName);
        return CliUsage;
    }
    if (!setUpDocument(context, options))
        return CliUsage;

    std::optional<std::string> soundFont;
    if (options.wav) {
        soundFont = findSoundFont();
        if (!soundFont) {
            cliError("no General MIDI SoundFont for --wav (install fluid-soundfont-gm or set "
                     "KORAMUND_SOUNDFONT)");
            return CliFailed;
        }
    }

    // A log or a WAV file records what is sent; otherwise the notes go to
    // the stored device, or to the first one (the built-in synthesizer) when
    // none is stored. Either way it plays as if the user had chosen a device.
    bool recording = options.midiLog || options.wav;
    RecordingPort recorder;
    SystemPorts system;
    MidiPort& port = recording ? static_cast<MidiPort&>(recorder) : system;
    MidiOutput midi(port);
    std::atomic<bool> openFailed = false;
    midi.setOpenErrorHandler([&openFailed](const std::string& text) {
        openFailed = true;
        cliError(text);
    });
    int stored = context.app.preferences.values.midiDevice;
    midi.selectDevice(!recording && stored > 0 ? stored : 1);
    if (midi.deviceCount() == 0) {
        cliError("no MIDI output device");
        return CliFailed;
    }

    NotePlayer player(midi, context.doc);
    auto start = std::chrono::steady_clock::now();
    playRequest(player, *request);
    player.waitUntilIdle(std::chrono::hours(1));
    if (!recording && !openFailed)
        std::this_thread::sleep_for(LiveTail);

    std::vector<LoggedMessage> log = logSince(recorder.messages(), start);
    if (options.midiLog && !writeMidiLog(*options.midiLog, log))
        return CliFailed;
    if (options.wav) {
        std::optional<std::vector<std::int16_t>> samples = renderOffline(*soundFont, log, WavTailMs);
        if (!samples) {
            cliError("cannot load the SoundFont " + *soundFont);
            return CliFailed;
        }
        if (!writeOut(*options.wav, wavFileBytes(*samples, FluidEngine::SampleRate, 2)))
            return CliFailed;
    }
    return openFailed ? CliFailed : CliOk;
}
