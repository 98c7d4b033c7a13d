#pragma once

#include "sound/ports/MidiInPort.h"

#include <memory>

class RtMidiIn;

// The ALSA sequencer's input ports through RtMidi, known by their port
// names, in the MIDI module (AlsaInputPorts); RtMidi hands their messages over on a thread of its own. The
// program's own ports are not listed: reading back what it sends would
// echo every note for ever. Without a sequencer (as on CI) it lists nothing.
class SequencerInputs : public MidiInPort {
public:
    SequencerInputs();
    ~SequencerInputs() override;

    std::vector<std::string> inputNames() override;
    bool open(const std::string& name, Receiver receive) override;
    bool connected() override;
    void close() override;

private:
    static void deliver(double seconds, std::vector<unsigned char>* bytes, void* self);

    std::unique_ptr<RtMidiIn> in_;
    // A second client that only lists the ports, so that asking whether
    // the input is still there never shares a handle with RtMidi's thread.
    std::unique_ptr<RtMidiIn> lister_;
    std::string name_;
    Receiver receive_;
};
