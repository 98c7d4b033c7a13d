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

bool SynthPort::open(int index)
{
    close();
    std::optional<std::string> soundFont = findSoundFont(namedSoundFont_);
    const SynthModule* module = index == 0 && soundFont ? synthModule() : nullptr;
    if (!module)
        return false;
    synth_ = module->openLive(*soundFont);
    return synth_ != nullptr;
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
