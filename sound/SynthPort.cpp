/*
 * Plays MIDI messages on a FluidSynth engine, offered as a single output that is listed only when
 * a SoundFont is found. Opening builds the engine, starts its audio driver and loads the font, and
 * keeps them only if every step succeeds; messages sent while closed are dropped.
 */
#include "sound/SynthPort.h"

#include "sound/SoundFont.h"
#include "sound/SoundLibraryLogs.h"

SynthPort::SynthPort(std::optional<std::string> namedSoundFont)
    : namedSoundFont_(std::move(namedSoundFont))
{
    silenceSoundLibraryLogs();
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
    // The file is looked up again, as it may have gone since the listing.
    std::optional<std::string> soundFont = findSoundFont(namedSoundFont_);
    if (index != 0 || !soundFont)
        return false;
    auto engine = std::make_unique<FluidEngine>();
    if (!engine->valid())
        return false;
    // The audio output first: on a machine without sound it fails at once,
    // and the SoundFont is then never loaded.
    FluidAudioDriver driver(new_fluid_audio_driver(engine->settings(), engine->synth()));
    if (!driver || !engine->loadSoundFont(*soundFont))
        return false;
    engine_ = std::move(engine);
    driver_ = std::move(driver);
    return true;
}

void SynthPort::send(const MidiMessage& message)
{
    if (engine_)
        engine_->play(message);
}

void SynthPort::close()
{
    // The driver's audio thread renders from the engine's synth, so it must end before the engine
    // is freed.
    driver_.reset();
    engine_.reset();
}
