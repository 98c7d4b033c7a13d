#pragma once

#include "sound/player/PlayerClock.h"

#include <optional>
#include <vector>

enum class VoiceState {
    Idle = 0,
    WaitNoteOn = 1,
    WaitNoteOff = 2,
    Start = 3,
    SequenceStart = 4,
    SequenceNext = 5,
    SequenceNoteOff = 6,
};

// One of the note player's twelve voices, one per string. Only Idle, Start
// and SequenceStart are set from outside the worker.
struct PlayerVoice {
    int channel = 0;
    int velocity = 0;
    int program = 0; // the General MIDI program its notes sound in
    int note = 0;
    VoiceState state = VoiceState::Idle;
    int offset = 0; // ms after startTime at which the next event is due
    PlayerClock::TimePoint startTime{};
    int pairs = 0; // 1: strike the note twice (paired strings)
    int duration = 0;
    int pendingOff = -1; // note to silence before the voice starts, -1 none
    bool step = false;   // plays a sequence
    int index = 0;
    std::optional<std::vector<int>> sequence; // owned while it plays

    PlayerClock::TimePoint due() const { return startTime + std::chrono::milliseconds(offset); }

    // The sequence step: sets note to the next note of the sequence and
    // answers true, or at its end releases the sequence and answers false.
    bool nextSequenceNote()
    {
        if (sequence && index < static_cast<int>(sequence->size())) {
            note = (*sequence)[static_cast<std::size_t>(index)];
            return true;
        }
        sequence.reset();
        return false;
    }
};
