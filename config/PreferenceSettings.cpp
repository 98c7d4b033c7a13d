#include "config/PreferenceSettings.h"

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

namespace {

using Field = std::int32_t PreferenceRecord::*;

// The body order of preferences.dat; the eighth value is a constant 1.
constexpr std::array<Field, 13> FileOrder = {
    &PreferenceRecord::loadColoursAtStartup, &PreferenceRecord::midiDevice,
    &PreferenceRecord::tuningNoteDelay,      &PreferenceRecord::chordNoteDelay,
    &PreferenceRecord::scaleNoteDuration,    &PreferenceRecord::velocity,
    &PreferenceRecord::noteDuration,         nullptr,
    &PreferenceRecord::flatToolbarButtons,   &PreferenceRecord::largeToolbarButtons,
    &PreferenceRecord::warnOnInstrumentDelete, &PreferenceRecord::autoChordVoicing,
    &PreferenceRecord::autoNoteNaming,
};

} // namespace

bool PreferenceSettings::readRecords(ArchiveReader& archive)
{
    PreferenceRecord read;
    for (Field field : FileOrder) {
        std::int32_t value = archive.readI32();
        if (field)
            read.*field = value;
    }
    if (archive.failed())
        return false;
    values = read;
    if (selectDevice)
        selectDevice(values.midiDevice);
    return true;
}

bool PreferenceSettings::writeRecords(ArchiveWriter& archive)
{
    for (Field field : FileOrder)
        archive.writeI32(field ? values.*field : 1);
    return true;
}

RestoreResult PreferenceSettings::restoreDefaults()
{
    values = PreferenceRecord();
    if (selectDevice)
        selectDevice(values.midiDevice);
    return RestoreResult::DefaultsInMemory;
}
