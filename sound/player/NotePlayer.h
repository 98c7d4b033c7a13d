#pragma once

#include "fretboard/PlayRequest.h"
#include "sound/ports/MidiOutput.h"
#include "sound/player/PlayerClock.h"
#include "sound/player/PlayerVoice.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class Prompt;

// Turns play requests into timed MIDI messages. A request fills voices (one
// per string, a scale as a sequence on the first voice) and wakes a worker
// thread, which sends each Note On and Note Off through MidiOutput when its
// clock reaches the event's due time and otherwise waits on the clock until
// the next due event or the next request.
//
// A request brings its notes and settings as values; the player knows
// nothing of the document. Requests and stops may come from any thread and
// are taken one at a time; none of them waits for sound except stopPlayer.
class NotePlayer {
public:
    static constexpr int VoiceCount = 12;
    static constexpr int PairGap = 80; // ms between the two strikes of a paired string

    // Both must outlive the player.
    NotePlayer(MidiOutput& midi, PlayerClock& clock);
    // Stops the player.
    ~NotePlayer();
    NotePlayer(const NotePlayer&) = delete;
    NotePlayer& operator=(const NotePlayer&) = delete;

    // A single note (the note of a fretboard position) on the voice of its
    // string, silencing what that voice still sounds. Nothing happens
    // without a chosen device or for a string beyond the twelve voices.
    void playPosition(int string, int note, const PlaySettings& settings);
    // Note i starts i x delay ms after the request on the voice of its
    // string, each lasting the settings' note duration.
    void playNotes(const StagedNotes& staged, int delay, const PlaySettings& settings);
    // The notes one after the other on the first voice, each lasting duration ms.
    void playSequence(std::vector<int> notes, int duration, const PlaySettings& settings);
    // The notes of a play request: its staged notes or its sequence.
    void play(const RequestNotes& notes, const PlaySettings& settings);
    // Ends and joins the worker, then sends System Reset.
    void stopPlayer();

    // True when a device is chosen. Otherwise asks "Device Select"; Yes runs
    // openPreferences and answers false (nothing is played), No answers true.
    bool confirmDevice(Prompt& prompt, const std::function<void()>& openPreferences) const;

    // Waits until every voice is idle; false when the timeout passed first.
    bool waitUntilIdle(std::chrono::milliseconds timeout);

    // Voices 0..8 play on channels 0..8, voices 9..11 on 10..12: channel 9
    // is General MIDI percussion.
    static int voiceChannel(int voice) { return voice < 9 ? voice : voice + 1; }

private:
    using TimePoint = PlayerClock::TimePoint;

    void stop();
    bool firstVoiceHoldsSequence();
    void startVoice(PlayerVoice& voice, int note, int offset, const PlaySettings& settings);
    void wakePlayer(); // once per request, with the player lock held
    void run();
    std::array<PlayerVoice*, VoiceCount> inDueOrder();
    bool advance(PlayerVoice& voice, TimePoint now);
    void send(PlayerVoice& voice, int note, bool on);
    bool allIdle() const;

    MidiOutput& midi_;
    PlayerClock& clock_;

    std::mutex requestMutex_; // one request or stop at a time
    std::mutex lock_;         // the player lock: voices, flags, worker
    std::condition_variable idle_;
    std::array<PlayerVoice, VoiceCount> voices_;
    bool running_ = false;
    bool errorReported_ = false; // asked once per request; the output tells it once per choice
    bool reportPending_ = false;
    std::thread worker_;
};
