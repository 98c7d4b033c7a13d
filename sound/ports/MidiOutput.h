#pragma once

#include "sound/ports/MidiPort.h"

#include <array>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// The program's one MIDI output: lists the devices of its port, remembers
// the user's choice, opens that device on first use (or when asked to, ahead
// of the first note) and sends Program Change, Note On / Note Off and System
// Reset. Each note names the program it sounds in, and a Program Change
// goes out only when that differs from the program last sent on its channel:
// no caller's choice of sound can change another's.
//
// Every call may come from any thread. Two locks: the device lock is held
// while the port lists, opens or closes its devices, which may take a
// while (the built-in synthesizer loads its SoundFont); the MIDI lock guards
// the choice, the open flag and the per-channel programs, and is held while
// a message is sent, never while a device opens. A caller that holds the
// note player's lock takes it first; the device lock comes before the MIDI lock.
// A Note On (on) or Note Off and the General MIDI program (0-based) it sounds in.
struct ChannelNote {
    int program = 0;
    int channel = 0;
    int note = 0;
    int velocity = 0;
    bool on = true;
};

class MidiOutput {
public:
    static constexpr const char* OpenErrorText = "Error opening MIDI device";
    // Why a chosen device that the listing does not hold cannot be opened.
    static constexpr const char* NotConnectedText = "not connected";

    enum class Delivery { Sent, NoDevice, OpenFailed };

    // The port must outlive this object.
    explicit MidiOutput(MidiPort& port);
    // Closes the device. The note player must be stopped before.
    ~MidiOutput();
    MidiOutput(const MidiOutput&) = delete;
    MidiOutput& operator=(const MidiOutput&) = delete;

    // Lists the devices again; true when at least one was found.
    bool enumerateDevices();
    // 0 = no device, k = device k-1 of the listing. Closes the open device,
    // forgets every channel's program and a failed opening, and lists the
    // devices again; the device is opened by openDevice or the next note.
    // The device is kept by its name, so that a port listed ahead of it
    // later does not make the choice another device. Answers the listing's
    // result. Stop the note player first: it may be sending to the old device.
    bool selectDevice(int choice);
    // The same for the device of that name wherever the listing has it;
    // empty for no device. A name the listing lacks stays the choice:
    // opening it fails as not connected.
    bool selectNamedDevice(const std::string& name);
    // Opens the chosen device now, unless it is open already; false when
    // none is chosen or it cannot be opened. A failure is kept, not
    // reported: the next note reports it, once.
    bool openDevice();
    // The choice as a row of the last listing: 0 = no device, k = device
    // k-1; a chosen device the listing does not hold is beyond it.
    int selectedDevice() const;
    // The chosen device's name; empty for none, or for a choice made beyond
    // the listing.
    std::string selectedName() const;
    int deviceCount() const;
    // The names of the last listing, in device order ("(None)" is not one).
    std::vector<std::string> deviceNames() const;

    // The note on its channel, preceded by a Program Change when the
    // channel's last program differs from the note's. Without a chosen device
    // nothing happens. When the device cannot be opened, nothing is sent and
    // the error is reported; the notes after it are silent without a report
    // until a device is chosen again.
    void sendNote(const ChannelNote& note);
    // The same without the report (OpenFailed for every note of a device
    // that did not open): the note player reports from its worker.
    Delivery deliverNote(const ChannelNote& note);
    // Sends System Reset to the open device (nothing when none is open) and
    // forgets every channel's program: the reset has set each channel back
    // to the device's first program, so the next note on a channel carries
    // its Program Change again.
    void resetDevice();

    // Told on the thread that reports the failed opening (the note player's
    // worker included), without the MIDI lock held: OpenErrorText, the
    // device's name and the reason in one text. It must not block and must
    // not call the note player: hand the text to the user-interface thread.
    void setOpenErrorHandler(std::function<void(const std::string&)> handler);
    // Tells the handler of the chosen device's failed opening, once per
    // choice; nothing when it has not failed or has been told.
    void reportOpenError();

    static constexpr int ChannelCount = 16;

private:
    // With the device lock held:
    bool listWithDeviceLock();
    bool openWithDeviceLock();
    bool selectWithDeviceLock(int choice, const std::string& name);
    int rowWithLock() const;                // with the MIDI lock held
    void send(const ChannelNote& note);     // with the MIDI lock held

    MidiPort& port_;
    std::mutex deviceLock_;
    mutable std::mutex lock_;
    bool open_ = false;
    std::array<int, ChannelCount> channelProgram_;
    std::vector<std::string> deviceNames_;
    int selectedDevice_ = 0;     // the choice as made
    std::string selectedName_;   // its name, when the listing had it
    std::string openFailure_;    // why the chosen device did not open; empty before a failure
    bool failureReported_ = false;
    std::function<void(const std::string&)> openErrorHandler_;
};
