#pragma once

#include "sound/MidiOutput.h"
#include "sound/PlayerVoice.h"
#include "sound/StagedNotes.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class FretboardDoc;
class Prompt;

// Turns play requests into timed MIDI messages. A request fills voices (one
// per string, a scale as a sequence on the first voice) and wakes a worker
// thread, which sends each Note On and Note Off through MidiOutput when it is
// due and otherwise sleeps until the next due event or the next request.
//
// Requests read the document's instrument, tuning and preferences on the
// calling thread (the user-interface thread); the worker never reads the
// document. Requests and stops may come from any thread and are taken one
// at a time; none of them waits for sound except stopPlayer.
class NotePlayer {
public:
    static constexpr int VoiceCount = 12;
    static constexpr int PairGap = 80; // ms between the two strikes of a paired string
    static constexpr int PluckDelay = 5;

    // Both must outlive the player. Registers itself with the output so
    // that choosing a device stops it.
    NotePlayer(MidiOutput& midi, const FretboardDoc& doc);
    // Stops the player.
    ~NotePlayer();
    NotePlayer(const NotePlayer&) = delete;
    NotePlayer& operator=(const NotePlayer&) = delete;

    const FretboardDoc& document() const { return doc_; }

    // The note at a fretboard position (column 0..11 = frets 1..12, 12 = the
    // open string). With play set, it sounds on the string's voice and the
    // answer is 0. -1 when no device is chosen or there is no such position.
    int playPosition(int string, int column, bool play, bool pairs);
    // Note i starts i x delay ms after the request, each lasting the
    // preferred note duration.
    void playNotes(const StagedNotes& staged, bool pairs, int delay);
    // The notes one after the other on the first voice, each lasting duration ms.
    void playSequence(std::vector<int> notes, bool pairs, int duration);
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
    using Clock = PlayerVoice::Clock;

    void stop();
    bool firstVoiceHoldsSequence();
    void setProgram();
    void startVoice(PlayerVoice& voice, int note, int offset, bool pairs);
    void wakePlayer(); // once per request, with the player lock held
    void run();
    std::array<PlayerVoice*, VoiceCount> inDueOrder();
    bool advance(PlayerVoice& voice, Clock::time_point now);
    void send(PlayerVoice& voice, int note, bool on);
    bool allIdle() const;

    MidiOutput& midi_;
    const FretboardDoc& doc_;

    std::mutex requestMutex_; // one request or stop at a time
    std::mutex lock_;         // the player lock: voices, flags, worker
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::array<PlayerVoice, VoiceCount> voices_;
    bool running_ = false;
    bool woken_ = false;
    bool errorReported_ = false; // the open error is reported once per request
    bool reportPending_ = false;
    std::thread worker_;
};
