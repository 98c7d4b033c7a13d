#include "sound/synth/SynthModule.h"

#include "config/LoadableModule.h"

const SynthModule* synthModule()
{
    // Loaded once, whichever thread asks first: the window opens its
    // device on a thread of its own.
    static const SynthModule* const loaded = [] {
        std::string error;
        void* entry = moduleSymbol("koramund-synth", "koramundSynthModule", error);
        return entry ? reinterpret_cast<decltype(&koramundSynthModule)>(entry)() : nullptr;
    }();
    return loaded;
}
