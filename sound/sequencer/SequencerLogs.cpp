/*
 * Gives alsa-lib an empty error handler, a single time however many ports are made.
 */
#include "sound/sequencer/SequencerLogs.h"

#include <alsa/asoundlib.h>
#include <mutex>

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void silenceSequencerLogs()
{
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(ignoreAlsaError); });
}
