#include "sound/SoundLibraryLogs.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <glib.h>
#include <mutex>

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void ignoreGlibMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

} // namespace

void silenceSoundLibraryLogs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(ignoreAlsaError);
        // FluidSynth reads SoundFonts through libinstpatch, whose GLib
        // messages ("CRITICAL **: ...") a damaged file would print.
        g_log_set_default_handler(ignoreGlibMessage, nullptr);
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
    });
}
