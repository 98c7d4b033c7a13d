#pragma once

// FluidSynth and its SoundFont loader (libinstpatch, through GLib) print
// their own errors on stderr; the program and koramund-cli keep stderr for
// their own messages, so both are silenced (process-wide, once) before
// FluidSynth is used.
void silenceFluidLogs();
