#pragma once

// alsa-lib and FluidSynth print their own errors on stderr; the program and
// koramund-cli keep stderr for their own messages, so both are silenced
// (process-wide, once) before either library is used.
void silenceSoundLibraryLogs();
