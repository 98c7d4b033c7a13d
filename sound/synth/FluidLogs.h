#pragma once

// FluidSynth, its SoundFont loader (libinstpatch, through GLib) and the
// alsa-lib under its audio driver print their own errors on stderr; the
// program and koramund-cli keep stderr for their own messages, so all are
// silenced (process-wide, once) before FluidSynth is used.
void silenceFluidLogs();
