#pragma once

#include "sound/ports/MidiInPort.h"
#include "sound/ports/MidiPort.h"

#include <memory>

// RtMidi, alsa-lib and JACK (under RtMidi) are mapped only when the MIDI
// ports are first listed or opened: the sequencer's ports live in the module
// koramund-midi (the sound/sequencer/ folder), whose one entry point answers
// a MidiPortsModule. AlsaPorts and AlsaInputPorts are their faces here.
struct MidiPortsModule {
    std::unique_ptr<MidiPort> (*makeOutputs)();
    std::unique_ptr<MidiInPort> (*makeInputs)();
};

// The module's table, the module loaded on first use; null when it cannot
// be loaded.
const MidiPortsModule* midiPortsModule();

// The module's entry point.
extern "C" const MidiPortsModule* koramundMidiModule();
