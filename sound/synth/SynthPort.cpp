/*
 * Stands between a MIDI port and the separately loaded synthesizer: one output is listed while a
 * SoundFont is found, opening it creates a live synthesizer, and messages go to that one until the
 * port is closed.
 */
#include "sound/synth/SynthPort.h"

#include "sound/synth/SoundFont.h"

SynthPort::SynthPort(std::optional<std::string> namedSoundFont)
    : namedSoundFont_(std::move(namedSoundFont))
{
}

SynthPort::~SynthPort()
{
    close();
}

std::vector<std::string> SynthPort::outputNames()
{
    if (findSoundFont(namedSoundFont_))
        return {Name};
    return {};
}

std::string SynthPort::open(int index)
{
    // Closed before the checks, so a failed open also leaves the port silent.
    close();
    std::optional<std::string> soundFont = findSoundFont(namedSoundFont_);
    if (index != 0 || !soundFont)
        return "no SoundFont found";
    const SynthModule* module = synthModule();
    if (!module)
        return "the synthesizer module cannot be loaded";
    std::string failure;
    synth_ = module->openLive(*soundFont, failure);
    return failure;
}

void SynthPort::send(const MidiMessage& message)
{
    if (synth_)
        synth_->play(message);
}

void SynthPort::close()
{
    synth_.reset();
}
