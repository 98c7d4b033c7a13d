#include "cli/Commands.h"
#include "cli/DocumentOptions.h"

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
#include <thread>

namespace {

constexpr int WavTailMs = 1500;      // lets the last notes fade in the WAV file
constexpr auto LiveTail = std::chrono::seconds(1); // the device plays out its buffer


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
    DocumentOptions document = DocumentOptions::take(args);
    std::optional<std::string> midiLog = args.take("--midi-log");
    std::optional<std::string> wav = args.take("--wav");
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
    if (document.select) {
        cliError("unknown option: --select");
        return CliUsage;
    }
    if (!applyDocumentOptions(context, document, false))
        return CliUsage;

    std::optional<std::string> soundFont;
    if (wav) {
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
    bool recording = midiLog || wav;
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
    if (midiLog && !writeMidiLog(*midiLog, log))
        return CliFailed;
    if (wav) {
        std::optional<std::vector<std::int16_t>> samples = renderOffline(*soundFont, log, WavTailMs);
        if (!samples) {
            cliError("cannot load the SoundFont " + *soundFont);
            return CliFailed;
        }
        if (!writeOut(*wav, wavFileBytes(*samples, FluidEngine::SampleRate, 2)))
            return CliFailed;
    }
    return openFailed ? CliFailed : CliOk;
}
