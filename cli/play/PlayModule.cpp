// The play command's module: koramund-cli with the sound libraries.
#include "cli/CliMain.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/DocumentOptions.h"
#include "cli/ModuleCommand.h"

#include "fretboard/PlayRequest.h"
#include "sound/ports/MidiLog.h"
#include "sound/player/NotePlayer.h"
#include "sound/player/OfflineClock.h"
#include "sound/synth/OfflineSynth.h"
#include "sound/ports/RecordingPort.h"
#include "sound/synth/SoundFont.h"
#include "sound/player/SteadyClock.h"
#include "sound/ports/SystemPorts.h"
#include "sound/synth/WavFile.h"

#include <atomic>
#include <cstdlib>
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

bool writeMidiLog(const std::string& path, const std::vector<LoggedMessage>& log)
{
    std::string text;
    for (const LoggedMessage& logged : log)
        text += logLine(logged) + "\n";
    return writeOutputFile(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

class Play : public CliCommand {
public:
    int check(const ParsedArguments& args) override
    {
        if (args.operands().empty()) {
            cliError("play needs tuning, ascending, descending or pluck");
            return CliUsage;
        }
        std::optional<PlayRequest> request = requestNamed(args.operands().front());
        if (!request) {
            cliError("unknown play request: " + args.operands().front());
            return CliUsage;
        }
        request_ = *request;
        if (!document_.read(args))
            return CliUsage;
        midiLog_ = args.value("--midi-log");
        wav_ = args.value("--wav");
        // Playing takes seconds: an output that cannot be written is found first.
        for (const std::optional<std::string>& path : {midiLog_, wav_})
            if (path && !checkOutputFile(*path))
                return CliFailed;
        if (const char* named = std::getenv(SoundFontVariable))
            namedSoundFont_ = named;
        if (wav_) {
            soundFont_ = findSoundFont(namedSoundFont_);
            if (!soundFont_) {
                cliError("no General MIDI SoundFont for --wav (install fluid-soundfont-gm or set "
                         "KORAMUND_SOUNDFONT)");
                return CliFailed;
            }
        }
        return CliOk;
    }

    int run(CliContext& context) override
    {
        if (!document_.apply(context))
            return CliUsage;

        // A log or a WAV file records what is sent, on a clock that moves on
        // to each due time at once: the request plays out without waiting
        // and every message is logged at exactly its due time. Otherwise the
        // notes go in real time to the stored device, or to the first one
        // (the built-in synthesizer) when none is stored. Either way it
        // plays as if the user had chosen a device.
        bool recording = midiLog_ || wav_;
        OfflineClock offlineClock;
        SteadyClock steadyClock;
        PlayerClock& clock = recording ? static_cast<PlayerClock&>(offlineClock) : steadyClock;
        RecordingPort recorder(clock);
        SystemPorts system(namedSoundFont_);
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

        // Opened before the request, so that the synthesizer's start does
        // not hold up the first note; a device that cannot be opened is
        // reported by the first note.
        midi.openDevice();
        NotePlayer player(midi, clock);
        PlayerClock::TimePoint start = clock.now();
        if (std::optional<RequestNotes> notes = requestNotes(context.doc, request_))
            player.play(*notes, playSettings(context.doc));
        player.waitUntilIdle(std::chrono::hours(1));
        if (!recording && !openFailed)
            std::this_thread::sleep_for(LiveTail);

        std::vector<LoggedMessage> log = logSince(recorder.messages(), start);
        if (midiLog_ && !writeMidiLog(*midiLog_, log))
            return CliFailed;
        if (wav_) {
            std::optional<std::vector<std::int16_t>> samples = renderOffline(*soundFont_, log, WavTailMs);
            if (!samples) {
                cliError("cannot load the SoundFont " + *soundFont_);
                return CliFailed;
            }
            if (!writeOutputFile(*wav_, wavFileBytes(*samples, SynthSampleRate, 2)))
                return CliFailed;
        }
        return openFailed ? CliFailed : CliOk;
    }

private:
    PlayRequest request_ = PlayRequest::Tuning;
    DocumentOptions document_{false};
    std::optional<std::string> midiLog_, wav_, namedSoundFont_, soundFont_;
};

} // namespace

extern "C" int koramundCliModuleMain(int argc, char** argv)
{
    CliCommandEntry play = playCommand();
    play.make = makeCommand<Play>;
    return cliMain({&play, 1}, argc, argv);
}
