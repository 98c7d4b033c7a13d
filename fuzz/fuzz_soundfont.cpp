// Takes arbitrary bytes as the SoundFont path of the environment
// (KORAMUND_SOUNDFONT) and finds the SoundFont from it as the programs do.
// The bytes up to the first NUL are the value; the rest, when the value is
// a short name, becomes that file in the working folder. A named file is
// the only one that counts: the answer is that file when it is a regular
// file, else none.
#include "fuzz/ScratchFolder.h"
#include "sound/synth/SoundFont.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool entered = ::chdir(scratchFolder().c_str()) == 0;
    if (!entered)
        std::abort();
    const char* text = reinterpret_cast<const char*>(data);
    const std::size_t end = std::find(text, text + size, '\0') - text;
    const std::string value(text, end);
    const bool plainName = !value.empty() && value.size() < 64 && value.find('/') == std::string::npos
        && value != "." && value != "..";
    if (plainName && end < size)
        std::ofstream(value, std::ios::binary | std::ios::trunc).write(text + end + 1, std::streamsize(size - end - 1));
    ::setenv(SoundFontVariable, value.c_str(), 1);

    const char* named = std::getenv(SoundFontVariable);
    const std::optional<std::string> found = findSoundFont(named ? std::optional<std::string>(named) : std::nullopt);
    if (!value.empty()) {
        struct stat status;
        const bool regular = ::stat(value.c_str(), &status) == 0 && S_ISREG(status.st_mode);
        if (found.has_value() != regular || (found && *found != value))
            std::abort();
    }
    if (plainName && end < size)
        std::filesystem::remove(value);
    return 0;
}
