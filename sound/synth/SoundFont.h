#pragma once

#include <optional>
#include <string>

// The General MIDI SoundFont of the built-in synthesizer. A named file (the
// user's KORAMUND_SOUNDFONT, read by the programs) is used instead of the
// standard places; when one is named, only that file counts. Only checks
// that the file exists: loading it is left to the opening of the synthesizer.
std::optional<std::string> findSoundFont(const std::optional<std::string>& named);

// The environment variable that names the SoundFont to use.
inline constexpr const char* SoundFontVariable = "KORAMUND_SOUNDFONT";
