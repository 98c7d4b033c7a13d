/*
 * Passes output calls on to a port object that the MIDI module makes on first need.
 */
#include "sound/ports/AlsaPorts.h"

#include "sound/ports/MidiPortsModule.h"

MidiPort* AlsaPorts::ports()
{
    if (!ports_)
        if (const MidiPortsModule* module = midiPortsModule())
            ports_ = module->makeOutputs();
    return ports_.get();
}

std::vector<std::string> AlsaPorts::outputNames()
{
    MidiPort* ports = this->ports();
    return ports ? ports->outputNames() : std::vector<std::string>{};
}

std::string AlsaPorts::open(int index)
{
    MidiPort* ports = this->ports();
    // MidiOutput takes any non-empty text as the reason for failure.
    return ports ? ports->open(index) : "the MIDI module cannot be loaded";
}

void AlsaPorts::send(const MidiMessage& message)
{
    // Nothing was opened while this is null, so the message is dropped.
    if (ports_)
        ports_->send(message);
}

void AlsaPorts::close()
{
    if (ports_)
        ports_->close();
}
