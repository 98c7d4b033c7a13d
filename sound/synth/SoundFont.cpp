#include "sound/synth/SoundFont.h"

#include <filesystem>

namespace {

// Debian's alternatives link first (it names the SoundFont the user chose),
// then the packaged General MIDI fonts, then FluidSynth's own default path.
constexpr const char* StandardPlaces[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/soundfonts/default.sf2",
};

bool isFile(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

} // namespace

std::optional<std::string> findSoundFont(const std::optional<std::string>& named)
{
    if (named && !named->empty()) {
        if (isFile(*named))
            return named;
        return std::nullopt;
    }
    for (const char* place : StandardPlaces) {
        if (isFile(place))
            return std::string(place);
    }
    return std::nullopt;
}
