/*
 * Looks up the module's entry point by name, calls it and keeps the table it answers for later
 * calls.
 */
#include "sound/ports/MidiPortsModule.h"

#include "config/LoadableModule.h"

const MidiPortsModule* midiPortsModule()
{
    // Loaded once, whichever thread asks first.
    static const MidiPortsModule* const loaded = [] {
        std::string error;
        void* entry = moduleSymbol("koramund-midi", "koramundMidiModule", error);
        return entry ? reinterpret_cast<decltype(&koramundMidiModule)>(entry)() : nullptr;
    }();
    // A failed load is kept as well: every later call answers null without another try.
    return loaded;
}
