#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// The small General MIDI SoundFont the tests use (Debian package
// timgm6mb-soundfont, installed by scripts/setup.sh).
inline const std::string TestSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Sets KORAMUND_SOUNDFONT for the life of the object, then puts back what
// was there.
class SoundFontSetting {
public:
    explicit SoundFontSetting(const std::string& path)
    {
        if (const char* old = std::getenv(Name))
            old_ = old;
        ::setenv(Name, path.c_str(), 1);
    }
    ~SoundFontSetting()
    {
        if (old_)
            ::setenv(Name, old_->c_str(), 1);
        else
            ::unsetenv(Name);
    }
    SoundFontSetting(const SoundFontSetting&) = delete;
    SoundFontSetting& operator=(const SoundFontSetting&) = delete;

private:
    static constexpr const char* Name = "KORAMUND_SOUNDFONT";
    std::optional<std::string> old_;
};
