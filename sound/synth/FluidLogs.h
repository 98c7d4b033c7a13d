#pragma once

#include <string>

// FluidSynth, its SoundFont loader (libinstpatch, through GLib) and the
// alsa-lib under its audio driver print their own errors on stderr; the
// program and koramund-cli keep stderr for their own messages, so all are
// silenced (process-wide, once) before FluidSynth is used. FluidSynth's
// errors are kept instead, for the caller that met them to tell.
void silenceFluidLogs();

// The last error FluidSynth reported on this thread, emptied.
std::string takeFluidError();
