#include "sound/synth/FluidLiveSynth.h"

#include "sound/synth/FluidEngine.h"
#include "sound/synth/FluidLogs.h"

namespace {

class FluidLiveSynth : public LiveSynth {
public:
    FluidLiveSynth(std::unique_ptr<FluidEngine> engine, FluidAudioDriver driver)
        : engine_(std::move(engine)), driver_(std::move(driver))
    {
    }

    void play(const MidiMessage& message) override { engine_->play(message); }

private:
    // Declared in this order so that the driver goes before its synth.
    std::unique_ptr<FluidEngine> engine_;
    FluidAudioDriver driver_;
};

} // namespace

std::unique_ptr<LiveSynth> openFluidLiveSynth(const std::string& soundFont, std::string& failure)
{
    auto engine = std::make_unique<FluidEngine>();
    takeFluidError();
    auto fail = [&failure](const char* ownWords) {
        failure = takeFluidError();
        if (failure.empty())
            failure = ownWords;
        return nullptr;
    };
    if (!engine->valid())
        return fail("the synthesizer could not be made");
    // The audio output first: on a machine without sound it fails at once,
    // and the SoundFont is then never loaded.
    FluidAudioDriver driver(new_fluid_audio_driver(engine->settings(), engine->synth()));
    if (!driver)
        return fail("no audio output");
    if (!engine->loadSoundFont(soundFont))
        return fail("the SoundFont cannot be read");
    return std::make_unique<FluidLiveSynth>(std::move(engine), std::move(driver));
}
