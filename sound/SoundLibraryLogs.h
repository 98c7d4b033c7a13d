#pragma once

// alsa-lib prints its own errors on stderr; the program and koramund-cli
// keep stderr for their own messages, so they are silenced (process-wide,
// once) before the ALSA ports or the synthesizer are used. FluidSynth's own
// are silenced in its module (sound/FluidLogs.h).
void silenceSoundLibraryLogs();
