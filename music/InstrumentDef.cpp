/*
 * Keeps an instrument's tunings consistent with it while they are copied, added, resized, found,
 * moved or removed. Tunings live in a linked list, so a reference to one survives changes to the
 * others. Each tuning points back to its instrument, which is why copying and appending both set
 * owner. Lookups by id serve editing, since names may repeat.
 */
#include "music/InstrumentDef.h"

#include "music/ListMove.h"

#include <algorithm>
#include <utility>

InstrumentDef& InstrumentDef::operator=(const InstrumentDef& other)
{
    if (this == &other)
        return *this;
    id = other.id;
    name = other.name;
    stringCount = other.stringCount;
    tuningCount = other.tuningCount;
    stringPairs = other.stringPairs;
    midiProgram = other.midiProgram;
    tunings = other.tunings;
    // A copied tuning belongs to the copy.
    for (TuningDef& tuning : tunings)
        tuning.owner = this;
    return *this;
}

TuningDef& InstrumentDef::appendTuning(TuningDef tuning)
{
    // The argument may be a copy of a tuning already here, and a shared id would make lookups by
    // id find only the first.
    tuning.id = newRecordId();
    tuning.owner = this;
    tunings.push_back(std::move(tuning));
    return tunings.back();
}

void InstrumentDef::changeStringCount(int count)
{
    count = std::clamp(count, 1, 12);
    for (TuningDef& tuning : tunings) {
        // Starts at 1 or later so that s - 1 is a valid string. Going from 6 to 7 strings, string
        // 6 takes the pitch class of string 5, and a note of 40 becomes 28; a note of 7 stays 7.
        for (int s = std::max(stringCount, 1); s < count; ++s) {
            tuning.stringPitch[s] = tuning.stringPitch[s - 1];
            const int above = tuning.stringNote[s - 1];
            tuning.stringNote[s] = above >= 12 ? above - 12 : above;
        }
        // Clearing the unused tail means that strings removed now and added again later are
        // derived anew, not restored.
        for (int s = count; s < 12; ++s) {
            tuning.stringPitch[s] = -1;
            tuning.stringNote[s] = -1;
        }
    }
    stringCount = count;
}

const TuningDef* InstrumentDef::findTuning(const std::string& tuningName) const
{
    for (const TuningDef& tuning : tunings) {
        if (tuning.name == tuningName)
            return &tuning;
    }
    return nullptr;
}

const TuningDef* InstrumentDef::findTuning(RecordId tuning) const
{
    for (const TuningDef& candidate : tunings) {
        if (candidate.id == tuning)
            return &candidate;
    }
    return nullptr;
}

TuningDef* InstrumentDef::findTuningToEdit(RecordId tuning)
{
    // The cast is sound because this object is not const here; as_const selects the const overload
    // and so avoids repeating the search.
    return const_cast<TuningDef*>(std::as_const(*this).findTuning(tuning));
}

bool InstrumentDef::removeTuning(RecordId tuning)
{
    return std::erase_if(tunings, [&](const TuningDef& t) { return t.id == tuning; }) > 0;
}

bool InstrumentDef::moveTuning(RecordId tuning, int step)
{
    auto at = std::find_if(tunings.begin(), tunings.end(),
                           [&](const TuningDef& t) { return t.id == tuning; });
    // The end test comes first, as moveOnePlace needs an iterator to a real element.
    return at != tunings.end() && moveOnePlace(tunings, at, step);
}

std::string InstrumentDef::stringNamesText(const TuningDef& tuning, int stringCount,
                                           char separator)
{
    std::string text;
    for (int s = stringCount - 1; s >= 0; --s) {
        PitchClass pitch = tuning.stringPitch[s];
        if (!text.empty())
            text += separator;
        text += pitch >= 0 && pitch < 12 ? SharpNoteNames[pitch] : "?";
    }
    return text;
}
