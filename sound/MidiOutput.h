#pragma once

#include "sound/MidiPort.h"

#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class PreferenceSettings;

// The program's one MIDI output: lists the devices of its port, remembers
// the user's choice, opens that device on first use and sends Program
// Change, Note On / Note Off and System Reset, with a Program Change only
// when a channel's program differs from the current one.
//
// Every call may come from any thread. One lock (the MIDI lock) guards the
// device, the listing and the per-channel programs; a caller that also holds
// the note player's lock takes it first.
class MidiOutput {
public:
    static constexpr const char* OpenErrorText = "Error opening MIDI device";

    enum class Delivery { Sent, NoDevice, OpenFailed };

    // The port must outlive this object.
    explicit MidiOutput(MidiPort& port);
    // Stops the player, then closes the device.
    ~MidiOutput();
    MidiOutput(const MidiOutput&) = delete;
    MidiOutput& operator=(const MidiOutput&) = delete;

    // Lists the devices again; true when at least one was found.
    bool enumerateDevices();
    // 0 = no device, k = device k-1 of the listing. Stops the player, closes
    // the open device, forgets every channel's program and lists the devices
    // again; the device is opened by the next note. Answers the listing's result.
    bool selectDevice(int choice);
    int selectedDevice() const;
    bool devicesListed() const;
    int deviceCount() const;
    // The names of the last listing, in device order ("(None)" is not one).
    std::vector<std::string> deviceNames() const;

    // The General MIDI program (0-based) the next notes use.
    int currentProgram() const;
    void setCurrentProgram(int program);

    // Note On (on true) or Note Off on the channel, preceded by a Program
    // Change when the channel's program differs. Without a chosen device
    // nothing happens. When the device cannot be opened, nothing is sent,
    // the error is reported, and the next note tries again.
    void sendNote(int note, int velocity, int channel, bool on);
    // The same without the report: the note player reports once per request.
    Delivery deliverNote(int note, int velocity, int channel, bool on);
    // Sends System Reset to the open device; nothing when none is open.
    void resetDevice();

    // Told OpenErrorText on the thread that failed to open the device (the
    // note player's worker included), without the MIDI lock held. It must
    // not block and must not call the note player: hand the text to the
    // user-interface thread.
    void setOpenErrorHandler(std::function<void(const std::string&)> handler);
    void reportOpenError();

    // The note player registers how to stop it; a device change and the
    // destruction stop it first.
    void setPlayerStop(std::function<void()> stop);

    // Makes reading or resetting the preference settings select the stored
    // device. The settings must not outlive this object while attached.
    void attachPreferences(PreferenceSettings& preferences);

    static constexpr int ChannelCount = 16;

private:
    void stopPlayer();
    bool listDevices(); // with the lock held

    MidiPort& port_;
    mutable std::mutex lock_;
    bool open_ = false;
    bool devicesListed_ = false;
    int currentProgram_ = 0;
    std::array<int, ChannelCount> channelProgram_;
    std::vector<std::string> deviceNames_;
    int selectedDevice_ = 0;
    std::function<void(const std::string&)> openErrorHandler_;
    std::function<void()> playerStop_;
};
