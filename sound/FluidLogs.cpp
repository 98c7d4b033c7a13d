#include "sound/FluidLogs.h"

#include <fluidsynth.h>
#include <glib.h>
#include <mutex>

namespace {

void ignoreGlibMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

} // namespace

void silenceFluidLogs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // A damaged SoundFont would make libinstpatch print GLib messages
        // ("CRITICAL **: ...").
        g_log_set_default_handler(ignoreGlibMessage, nullptr);
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, nullptr, nullptr);
    });
}
