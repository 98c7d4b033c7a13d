/*
 * Passes input calls on to a port object that the MIDI module makes on first need.
 */
#include "sound/ports/AlsaInputPorts.h"

#include "sound/ports/MidiPortsModule.h"

MidiInPort* AlsaInputPorts::ports()
{
    // While this stays null, each listing or opening asks for the module again.
    if (!ports_)
        if (const MidiPortsModule* module = midiPortsModule())
            ports_ = module->makeInputs();
    return ports_.get();
}

std::vector<std::string> AlsaInputPorts::inputNames()
{
    MidiInPort* ports = this->ports();
    return ports ? ports->inputNames() : std::vector<std::string>{};
}

bool AlsaInputPorts::open(const std::string& name, Receiver receive)
{
    MidiInPort* ports = this->ports();
    return ports && ports->open(name, std::move(receive));
}

bool AlsaInputPorts::connected()
{
    // Reads ports_ directly, so asking this loads nothing.
    return ports_ && ports_->connected();
}

void AlsaInputPorts::close()
{
    if (ports_)
        ports_->close();
}
