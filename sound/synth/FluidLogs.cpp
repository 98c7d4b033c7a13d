/*
 * Turns three libraries' log output away from stderr; FluidSynth's errors go into a string that
 * takeFluidError hands over and empties.
 */
#include "sound/synth/FluidLogs.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <glib.h>
#include <mutex>
#include <utility>

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void ignoreGlibMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

// One per thread: a caller never reads another thread's error, nor one logged on the audio
// driver's own thread.
thread_local std::string lastError;

void keepError(int, const char* message, void*)
{
    lastError = message ? message : "";
}

} // namespace

void silenceFluidLogs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        snd_lib_error_set_handler(ignoreAlsaError);
        // A damaged SoundFont would make libinstpatch print GLib messages
        // ("CRITICAL **: ...").
        g_log_set_default_handler(ignoreGlibMessage, nullptr);
        // Lower levels are more serious: panics and errors are kept, and a null function drops
        // warnings, information and debug text.
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, level <= FLUID_ERR ? keepError : nullptr, nullptr);
    });
}

std::string takeFluidError()
{
    return std::exchange(lastError, {});
}
