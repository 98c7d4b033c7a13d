#include "music/InstrumentDef.h"

#include <algorithm>

InstrumentDef& InstrumentDef::operator=(const InstrumentDef& other)
{
    if (this == &other)
        return *this;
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
    tuning.owner = this;
    tunings.push_back(std::move(tuning));
    return tunings.back();
}

void InstrumentDef::changeStringCount(int count)
{
    count = std::clamp(count, 1, 12);
    for (TuningDef& tuning : tunings) {
        for (int s = std::max(stringCount, 1); s < count; ++s) {
            tuning.stringPitch[s] = tuning.stringPitch[s - 1];
            const int above = tuning.stringNote[s - 1];
            tuning.stringNote[s] = above >= 12 ? above - 12 : above;
        }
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
