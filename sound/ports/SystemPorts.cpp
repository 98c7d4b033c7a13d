/*
 * Joins two ports into one numbered list and turns an index of it back into the owning port's own.
 * outputNames must run before open, as it sets the count that divides the list.
 */
#include "sound/ports/SystemPorts.h"

std::vector<std::string> SystemPorts::outputNames()
{
    std::vector<std::string> names = synth_.outputNames();
    synthCount_ = static_cast<int>(names.size());
    for (std::string& name : alsa_.outputNames())
        names.push_back(std::move(name));
    return names;
}

std::string SystemPorts::open(int index)
{
    close();
    // With one synthesizer name, index 0 is the synthesizer's and index 1 becomes entry 0 of
    // alsa_.
    MidiPort* port = index < synthCount_ ? static_cast<MidiPort*>(&synth_) : &alsa_;
    std::string failure = port->open(index < synthCount_ ? index : index - synthCount_);
    if (failure.empty())
        open_ = port;
    return failure;
}

void SystemPorts::send(const MidiMessage& message)
{
    if (open_)
        open_->send(message);
}

void SystemPorts::close()
{
    if (open_)
        open_->close();
    open_ = nullptr;
}
