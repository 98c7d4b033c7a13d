// Feeds arbitrary bytes to the readers of search --midi-in, as a Standard
// MIDI File and as a MIDI log: each must end at once with MIDI note numbers
// or with the fault named.
#include "config/MidiLogNotes.h"
#include "config/StandardMidiFile.h"

#include <cstdlib>
#include <string>

namespace {

void check(const std::optional<std::vector<int>>& notes, const std::string& error)
{
    if (!notes) {
        if (error.empty())
            std::abort();
        return;
    }
    for (int note : *notes) {
        if (note < 0 || note > 127)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::span<const std::uint8_t> bytes(data, size);
    std::string error;
    check(readStandardMidiFileNotes(bytes, error), error);
    error.clear();
    check(readMidiLogNotes({reinterpret_cast<const char*>(data), size}, error), error);
    return 0;
}
