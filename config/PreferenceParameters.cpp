/*
 * Holds the table of numeric preferences and the functions that limit, describe and reset them.
 * Each entry points at its field in the record through a member pointer, so code can loop over the
 * table instead of naming the fields; reading a saved file and restoring the page's defaults both
 * rely on this.
 */
#include "config/PreferenceParameters.h"

#include "music/LeadingNumber.h"

#include <algorithm>

const std::array<PreferenceParameter, 5> PreferenceParameters = {{
    {"Velocity", 1, 127, &PreferenceRecord::velocity, 70,
     "MIDI velocity setting for every note that is played"},
    {"Note Duration (ms)", 50, 9999, &PreferenceRecord::noteDuration, 1000,
     "Duration of each note in milliseconds"},
    {"Tuning Note Delay (ms)", 5, 2000, &PreferenceRecord::tuningNoteDelay, 500,
     "Millisecond delay when playing instrument tunings"},
    {"Chord Note Delay (ms)", 5, 2000, &PreferenceRecord::chordNoteDelay, 100,
     "Millisecond delay when playing chords"},
    {"Scale Note Duration (ms)", 5, 2000, &PreferenceRecord::scaleNoteDuration, 200,
     "Millisecond duration when playing scales"},
}};

int PreferenceParameter::clamp(long long value) const
{
    // Limits in long long before narrowing, so 5000000000 for the velocity becomes 127 instead of
    // wrapping.
    return int(std::clamp<long long>(value, minimum, maximum));
}

int PreferenceParameter::valueOfText(std::string_view text) const
{
    // Text without a number counts as 0 and so ends at the minimum, 1 for the velocity.
    return clamp(leadingNumber(text));
}

std::string PreferenceParameter::caption() const
{
    return std::string("Edit Parameter - ") + name;
}

std::string PreferenceParameter::prompt() const
{
    return std::string(name) + "\n" + description + "\nA value from " + std::to_string(minimum) +
           " to " + std::to_string(maximum) + " default " + std::to_string(defaultValue);
}

PreferenceRecord preferencePageDefaults()
{
    PreferenceRecord record;
    for (const PreferenceParameter& parameter : PreferenceParameters)
        record.*parameter.field = parameter.defaultValue;
    return record;
}
