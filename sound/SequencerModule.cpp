// The MIDI module's entry point.
#include "sound/MidiPortsModule.h"
#include "sound/SequencerInputs.h"
#include "sound/SequencerOutputs.h"

namespace {

std::unique_ptr<MidiPort> makeOutputs()
{
    return std::make_unique<SequencerOutputs>();
}

std::unique_ptr<MidiInPort> makeInputs()
{
    return std::make_unique<SequencerInputs>();
}

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up as plain text. The table is
// static, so the returned pointer stays valid while the module is loaded.
extern "C" const MidiPortsModule* koramundMidiModule()
{
    static const MidiPortsModule module{makeOutputs, makeInputs};
    return &module;
}
