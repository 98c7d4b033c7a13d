#include "config/PreferenceSettings.h"

#include <array>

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
    // Timings and velocity as the Preferences page would have stored them:
    // a value outside its range would stall or overflow the player.
    for (const PreferenceParameter& parameter : PreferenceParameters)
        read.*parameter.field = parameter.clamp(read.*parameter.field);
    values = read;
    fromDefaults_ = false;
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
    fromDefaults_ = true;
    return RestoreResult::DefaultsInMemory;
}
