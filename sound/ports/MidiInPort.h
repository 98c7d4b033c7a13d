#pragma once

#include "sound/ports/MidiMessage.h"

#include <functional>
#include <string>
#include <vector>

// Where MIDI messages come from: the machine's named inputs (a keyboard, a
// MIDI guitar), one of them open at a time. The messages arrive on a thread
// of the implementation's own.
class MidiInPort {
public:
    // Told each short message on the input's own thread; it must not block.
    using Receiver = std::function<void(const MidiMessage&)>;

    virtual ~MidiInPort() = default;

    // The input names as they are now, in device order.
    virtual std::vector<std::string> inputNames() = 0;
    // Opens the input of that name, closing the one open before, and hands
    // each message it sends from then on to `receive`. False when there is
    // no such input now or it cannot be opened.
    virtual bool open(const std::string& name, Receiver receive) = 0;
    // Whether the open input is still there (a cable pulled, a program
    // ended); false when none is open.
    virtual bool connected() = 0;
    // Once it returns, the receiver is not called any more.
    virtual void close() = 0;
};
