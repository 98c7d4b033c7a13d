#pragma once

// alsa-lib, FluidSynth and FluidSynth's SoundFont loader (through GLib)
// print their own errors on stderr; the program and koramund-cli keep
// stderr for their own messages, so all of them are silenced (process-wide,
// once) before any of these libraries is used.
void silenceSoundLibraryLogs();
