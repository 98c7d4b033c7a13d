#pragma once

#include "sound/ports/MidiMessage.h"

#include <string>
#include <vector>

// Where MIDI messages go: the machine's named outputs, one of them open at a
// time. MidiOutput calls it under its own lock, so an implementation needs
// no locking of its own against MidiOutput.
class MidiPort {
public:
    virtual ~MidiPort() = default;

    // The output names as they are now, in device order.
    virtual std::vector<std::string> outputNames() = 0;
    // Opens entry `index` of the last listing. Answers why it did not open,
    // in the words of the library that refused ("no sound card", "port
    // gone"), or an empty text when it is open.
    virtual std::string open(int index) = 0;
    // Fire and forget; only called while open.
    virtual void send(const MidiMessage& message) = 0;
    virtual void close() = 0;
};
