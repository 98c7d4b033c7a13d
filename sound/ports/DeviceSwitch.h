#pragma once

#include "sound/ports/MidiOutput.h"
#include "sound/player/NotePlayer.h"

#include <functional>
#include <string>
#include <thread>

// Choosing the MIDI device while the program runs: the player stops, the
// device is selected and then opened on a thread of its own. The built-in
// synthesizer loads its SoundFont and starts its audio output when it opens
// (a fifth of a second with the full General MIDI font), which would
// otherwise hold up the first note and whoever asked for it.
class DeviceSwitch {
public:
    // Both must outlive the switch.
    DeviceSwitch(NotePlayer& player, MidiOutput& midi);
    // Waits for an opening in progress.
    ~DeviceSwitch();
    DeviceSwitch(const DeviceSwitch&) = delete;
    DeviceSwitch& operator=(const DeviceSwitch&) = delete;

    // Stops the player, makes `choice` the chosen device (0 none, k device
    // k-1, as MidiOutput::selectDevice) and starts opening it; an opening
    // still in progress is waited for first. `ready` is told on the opening
    // thread, once it has ended, whether the device is open (false for no
    // device, or when it cannot be opened: the next note then reports it).
    // It must not block and must not call the switch.
    void choose(int choice, std::function<void(bool opened)> ready);
    // The same for the device of that name (MidiOutput::selectNamedDevice).
    void chooseNamed(const std::string& name, std::function<void(bool opened)> ready);
    // Waits until the opening in progress, if any, has ended. Both calls come
    // from one thread (the user-interface thread in the window).
    void waitUntilOpened();

private:
    void start(const std::function<void()>& select, std::function<void(bool opened)> ready);

    NotePlayer& player_;
    MidiOutput& midi_;
    std::thread opening_;
};
