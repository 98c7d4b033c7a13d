#pragma once

// alsa-lib prints its own errors on stderr; the program and koramund-cli
// keep stderr for their own messages, so they are silenced (process-wide,
// once) before the sequencer is used.
void silenceSequencerLogs();
