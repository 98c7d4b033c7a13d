#include "sound/synth/FluidLogs.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <glib.h>
#include <mutex>

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void ignoreGlibMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

} // namespace

void silenceFluidLogs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(ignoreAlsaError);
        // A damaged SoundFont would make libinstpatch print GLib messages
        // ("CRITICAL **: ...").
        g_log_set_default_handler(ignoreGlibMessage, nullptr);
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
    });
}
