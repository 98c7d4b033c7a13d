// The MIDI module's entry point.
#include "sound/ports/MidiPortsModule.h"
#include "sound/sequencer/SequencerInputs.h"
#include "sound/sequencer/SequencerOutputs.h"

namespace {

// The caller owns the port it gets; each call makes a new one.
std::unique_ptr<MidiPort> makeOutputs()
{
    return std::make_unique<SequencerOutputs>();
}

std::unique_ptr<MidiInPort> makeInputs()
{
    return std::make_unique<SequencerInputs>();
}

} // namespace

extern "C" const MidiPortsModule* koramundMidiModule()
{
    // Static, so the pointer stays valid after the call. The makers stand in the order of the
    // table's fields.
    static const MidiPortsModule module{makeOutputs, makeInputs};
    return &module;
}
