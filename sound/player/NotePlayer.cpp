#include "sound/player/NotePlayer.h"

#include "config/Prompt.h"

#include <algorithm>
#include <sys/prctl.h>

NotePlayer::NotePlayer(MidiOutput& midi, PlayerClock& clock) : midi_(midi), clock_(clock)
{
    for (int v = 0; v < VoiceCount; ++v)
        voices_[static_cast<std::size_t>(v)].channel = voiceChannel(v);
}

NotePlayer::~NotePlayer()
{
    stopPlayer();
}

void NotePlayer::playPosition(int string, int note, const PlaySettings& settings)
{
    std::lock_guard request(requestMutex_);
    if (midi_.selectedDevice() == 0 || string < 0 || string >= VoiceCount)
        return;
    if (firstVoiceHoldsSequence())
        stop();
    std::lock_guard lock(lock_);
    startVoice(voices_[static_cast<std::size_t>(string)], note, 0, settings);
    wakePlayer();
}

void NotePlayer::playNotes(const StagedNotes& staged, int delay, const PlaySettings& settings)
{
    std::lock_guard request(requestMutex_);
    if (firstVoiceHoldsSequence())
        stop();
    std::lock_guard lock(lock_);
    for (int i = 0; i < staged.count(); ++i) {
        int string = staged.strings[static_cast<std::size_t>(i)];
        if (string < 0 || string >= VoiceCount)
            continue;
        startVoice(voices_[static_cast<std::size_t>(string)], staged.notes[static_cast<std::size_t>(i)],
                   i * delay, settings);
    }
    wakePlayer();
}

void NotePlayer::playSequence(std::vector<int> notes, int duration, const PlaySettings& settings)
{
    std::lock_guard request(requestMutex_);
    if (firstVoiceHoldsSequence())
        stop();
    std::lock_guard lock(lock_);
    PlayerVoice& voice = voices_[0];
    // A single note still sounding on the first voice is silenced when the
    // sequence starts, as a new note on a string silences the old one.
    if (voice.state != VoiceState::Idle && voice.state != VoiceState::Start)
        voice.pendingOff = voice.note;
    voice.sequence = std::move(notes);
    voice.offset = 0;
    voice.pairs = settings.pairs ? 1 : 0; // no effect on a sequence
    voice.duration = duration;
    voice.velocity = settings.velocity;
    voice.program = settings.program;
    voice.index = 0;
    voice.step = true;
    voice.state = VoiceState::SequenceStart;
    wakePlayer();
}

void NotePlayer::play(const RequestNotes& notes, const PlaySettings& settings)
{
    if (notes.isSequence)
        playSequence(notes.sequence, notes.spacing, settings);
    else
        playNotes(notes.staged, notes.spacing, settings);
}

void NotePlayer::stopPlayer()
{
    std::lock_guard request(requestMutex_);
    stop();
}

void NotePlayer::stop()
{
    bool wasRunning;
    {
        std::lock_guard lock(lock_);
        wasRunning = running_;
        running_ = false;
        clock_.wake();
    }
    if (wasRunning)
        worker_.join();
    {
        std::lock_guard lock(lock_);
        voices_[0].sequence.reset();
    }
    midi_.resetDevice();
}

bool NotePlayer::confirmDevice(Prompt& prompt, const std::function<void()>& openPreferences) const
{
    if (midi_.selectedDevice() != 0)
        return true;
    if (!prompt.askYesNo("Device Select", "No MIDI Device Selected\n\nDo you want to select one now ?"))
        return true;
    if (openPreferences)
        openPreferences();
    return false;
}

bool NotePlayer::waitUntilIdle(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(lock_);
    return idle_.wait_for(lock, timeout, [this] { return allIdle(); });
}

bool NotePlayer::firstVoiceHoldsSequence()
{
    std::lock_guard lock(lock_);
    return voices_[0].sequence.has_value();
}

void NotePlayer::startVoice(PlayerVoice& voice, int note, int offset, const PlaySettings& settings)
{
    // A voice still in Start has not yet silenced its pending note, and the
    // note it was given never sounded: keep the pending one, or it would
    // keep sounding.
    if (voice.state != VoiceState::Idle && voice.state != VoiceState::Start)
        voice.pendingOff = voice.note;
    voice.note = note;
    voice.offset = offset;
    voice.pairs = settings.pairs ? 1 : 0;
    voice.duration = settings.noteDuration;
    voice.velocity = settings.velocity;
    voice.program = settings.program;
    voice.step = false;
    voice.state = VoiceState::Start;
}

void NotePlayer::wakePlayer()
{
    errorReported_ = false;
    clock_.wake();
    if (running_)
        return;
    running_ = true;
    worker_ = std::thread(&NotePlayer::run, this);
}

void NotePlayer::run()
{
    // The kernel may defer a timed wake by the thread's timer slack (50 us
    // by default); events are meant to go out as close to due as it can.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    std::unique_lock lock(lock_);
    while (running_) {
        TimePoint now = clock_.now();
        TimePoint nextDue = PlayerClock::Never;
        // Every voice, not only the current instrument's strings: a voice
        // left sounding by an instrument with more strings still finishes.
        for (PlayerVoice* voice : inDueOrder()) {
            if (advance(*voice, now))
                nextDue = std::min(nextDue, voice->due());
        }
        if (reportPending_) {
            // Reported without the player lock, so the receiver can never
            // hold up a request; then look at the voices again.
            reportPending_ = false;
            lock.unlock();
            midi_.reportOpenError();
            lock.lock();
            continue;
        }
        if (nextDue == PlayerClock::Never)
            idle_.notify_all();
        clock_.waitUntil(lock, nextDue);
    }
    // No Note Off here: the stop's System Reset silences the device.
    for (PlayerVoice& voice : voices_) {
        voice.sequence.reset();
        voice.step = false;
        voice.state = VoiceState::Idle;
        voice.pendingOff = -1;
    }
    idle_.notify_all();
}

std::array<PlayerVoice*, NotePlayer::VoiceCount> NotePlayer::inDueOrder()
{
    // When the worker comes late and several events are due in one pass,
    // they still go out in the order they fell due (a pluck runs from the
    // last string's voice down to the first's). Voices starting come first.
    auto key = [](const PlayerVoice* voice) {
        switch (voice->state) {
        case VoiceState::WaitNoteOn:
        case VoiceState::WaitNoteOff:
        case VoiceState::SequenceNext:
        case VoiceState::SequenceNoteOff:
            return voice->due();
        default:
            return TimePoint::min();
        }
    };
    std::array<PlayerVoice*, VoiceCount> order;
    for (std::size_t v = 0; v < order.size(); ++v)
        order[v] = &voices_[v];
    std::stable_sort(order.begin(), order.end(),
                     [&](const PlayerVoice* a, const PlayerVoice* b) { return key(a) < key(b); });
    return order;
}

bool NotePlayer::advance(PlayerVoice& voice, TimePoint now)
{
    bool due = now >= voice.due();
    switch (voice.state) {
    case VoiceState::Idle:
        return false;
    case VoiceState::Start:
        if (voice.pendingOff != -1)
            send(voice, voice.pendingOff, false);
        voice.startTime = now;
        voice.pendingOff = -1;
        voice.state = VoiceState::WaitNoteOn;
        return true;
    case VoiceState::WaitNoteOn:
        if (due) {
            send(voice, voice.note, true);
            voice.offset += voice.pairs == 1 ? PairGap : voice.duration;
            voice.state = VoiceState::WaitNoteOff;
        }
        return true;
    case VoiceState::WaitNoteOff:
        if (!due)
            return true;
        send(voice, voice.note, false);
        if (voice.pairs == 1) {
            voice.pairs = 0;
            voice.state = VoiceState::WaitNoteOn;
            return true;
        }
        voice.pendingOff = -1;
        voice.state = VoiceState::Idle;
        return false;
    case VoiceState::SequenceStart:
        if (!voice.step)
            return false;
        if (voice.pendingOff != -1)
            send(voice, voice.pendingOff, false);
        voice.index = 0;
        voice.startTime = now;
        voice.pendingOff = -1;
        voice.state = VoiceState::SequenceNext;
        return true;
    case VoiceState::SequenceNext:
        if (!due)
            return true;
        if (voice.nextSequenceNote()) {
            send(voice, voice.note, true);
            voice.offset += voice.duration;
            voice.state = VoiceState::SequenceNoteOff;
            return true;
        }
        voice.pendingOff = -1;
        voice.state = VoiceState::Idle;
        return false;
    case VoiceState::SequenceNoteOff:
        if (due) {
            send(voice, voice.note, false);
            ++voice.index;
            voice.state = VoiceState::SequenceNext;
        }
        return true;
    }
    return false;
}

void NotePlayer::send(PlayerVoice& voice, int note, bool on)
{
    // Every Note Off of the player has velocity 1. A note silenced before
    // its voice starts another goes with the new note's program: a Program
    // Change does not touch a note that sounds.
    MidiOutput::Delivery delivery =
        midi_.deliverNote({voice.program, voice.channel, note, on ? voice.velocity : 1, on});
    if (delivery == MidiOutput::Delivery::OpenFailed && !errorReported_) {
        errorReported_ = true;
        reportPending_ = true;
    }
}

bool NotePlayer::allIdle() const
{
    return std::all_of(voices_.begin(), voices_.end(),
                       [](const PlayerVoice& voice) { return voice.state == VoiceState::Idle; });
}
