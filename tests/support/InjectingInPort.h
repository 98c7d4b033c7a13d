#pragma once

#include "sound/ports/MidiInPort.h"

#include <mutex>

// A MIDI input for tests: its inputs are named by the caller, opening can be
// made to fail, an input can be pulled out, and messages are injected as an
// instrument would send them, each from a thread of its own as RtMidi does.
// It keeps the names it was asked to open.
class InjectingInPort : public MidiInPort {
public:
    explicit InjectingInPort(std::vector<std::string> names = {"Keyboard"}) : names_(std::move(names)) {}

    std::vector<std::string> inputNames() override;
    bool open(const std::string& name, Receiver receive) override;
    bool connected() override;
    void close() override;

    void setNames(std::vector<std::string> names);
    void setOpenFails(bool fails);
    // The open input goes away: it is no longer listed or connected, and
    // sends nothing more.
    void unplug();

    // Sends the messages in order from another thread and waits for it to
    // have sent them; nothing goes out while no input is open.
    void inject(const std::vector<MidiMessage>& messages);
    void noteOn(int note, int velocity = 100) { inject({MidiMessage::noteOn(0, note, velocity)}); }

    std::vector<std::string> opened() const;
    std::string openName() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> names_;
    std::vector<std::string> opened_;
    std::string open_;
    Receiver receive_;
    bool openFails_ = false;
};
