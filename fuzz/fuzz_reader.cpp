// Feeds arbitrary bytes to one data-file reader; the reader is chosen at
// build time. Every accepted file must also survive writing and reading
// back, and hold only values in the ranges the reader promises.
#include "config/ChordsFile.h"
#include "config/ColourTable.h"
#include "config/DisplaySettings.h"
#include "config/EmbeddedResources.h"
#include "config/InstrumentsFile.h"
#include "config/KeysFile.h"
#include "config/PreferenceSettings.h"
#include "config/ScalesFile.h"
#include "music/Degree.h"
#include "music/Spelling.h"

#include <cstdlib>
#include <string>

namespace {

#if defined(FUZZ_READER_keys)
using Reader = KeysFile;
#elif defined(FUZZ_READER_scales)
using Reader = ScalesFile;
#elif defined(FUZZ_READER_chords)
using Reader = ChordsFile;
#elif defined(FUZZ_READER_instruments)
using Reader = InstrumentsFile;
#elif defined(FUZZ_READER_display)
using Reader = DisplaySettings;
#elif defined(FUZZ_READER_preferences)
using Reader = PreferenceSettings;
#endif

// Reaches the writer without touching the disk.
template <typename Set>
struct Exposed : Set {
    std::vector<std::uint8_t> image()
    {
        ArchiveWriter archive;
        archive.writeText(DataFile::Header);
        archive.writeI32(this->getRecordCount());
        archive.writeU32(1);
        this->writeRecords(archive);
        return archive.bytes();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
#if defined(FUZZ_READER_colours)
    ColourTable colours;
    colours.readColours({data, size});
#else
    Exposed<Reader> set;
    if (!set.readFrom({data, size}))
        return 0;
    std::vector<std::uint8_t> written = set.image();
    Exposed<Reader> again;
    if (!again.readFrom(written) || again.image() != written)
        std::abort();
#if defined(FUZZ_READER_preferences)
    // Timings and velocity as the Preferences page allows them, whatever
    // the file held.
    for (const PreferenceParameter& parameter : PreferenceParameters) {
        const int value = set.values.*parameter.field;
        if (value < parameter.minimum || value > parameter.maximum)
            std::abort();
    }
#elif defined(FUZZ_READER_instruments)
    // What the board, the band text and the player compute from an
    // accepted record stays in range (the undefined-behaviour sanitizer
    // watches the arithmetic).
    for (const InstrumentDef& instrument : set.records()) {
        if (instrument.stringCount < 1 || instrument.stringCount > 12
            || (instrument.stringPairs != 0 && instrument.stringPairs != 1))
            std::abort();
        const std::string band = std::to_string(instrument.stringCount * (instrument.stringPairs + 1));
        for (const TuningDef& tuning : instrument.tunings) {
            for (int s = 0; s < instrument.stringCount; ++s) {
                const int highest = tuning.stringNote[std::size_t(s)] + 12;
                if (highest < 12 || highest > 127 + 12 || band.empty())
                    std::abort();
            }
        }
    }
#elif defined(FUZZ_READER_keys)
    const int steps[] = {2, 2, 1, 2, 2, 2, 1};
    spellScale(set, *set.first(), steps, 7, true);
#elif defined(FUZZ_READER_scales) || defined(FUZZ_READER_chords)
    // Stored steps are not range-checked: spelling and degrees must cope.
    KeysFile keys;
    keys.readFrom(findEmbeddedResource(EmbeddedType::CONFIG, KeysFile::DefaultsId));
    for (auto& record : set.records()) {
        spellScale(keys, *keys.first(), record.steps.data(), record.stepCount, true);
        degreeOf(3, record.steps.data(), record.stepCount, 7);
    }
#endif
#endif
    return 0;
}
