#pragma once

#include <optional>
#include <string>

// The General MIDI SoundFont of the built-in synthesizer. KORAMUND_SOUNDFONT
// names a file to use instead of the standard places; when it is set, only
// that file counts. Only checks that the file exists: loading it is left to
// the first use of the synthesizer.
std::optional<std::string> findSoundFont();
