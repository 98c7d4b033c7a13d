#pragma once

#include "config/DataFile.h"

#include <array>
#include <cstdint>
#include <functional>

// The user's preferences: MIDI device, playing parameters and options.
struct PreferenceRecord {
    std::int32_t loadColoursAtStartup = 1;
    std::int32_t midiDevice = 0;       // 0 none, k the k-th output device
    std::int32_t tuningNoteDelay = 500;
    std::int32_t chordNoteDelay = 100;
    std::int32_t scaleNoteDuration = 200;
    std::int32_t velocity = 127;
    std::int32_t noteDuration = 1000;
    std::int32_t warnOnInstrumentDelete = 1;
    std::int32_t flatToolbarButtons = 1;
    std::int32_t largeToolbarButtons = 1;
    std::int32_t autoChordVoicing = 0;
    std::int32_t autoNoteNaming = 0;
};

// One of the five numeric preferences as the Preferences page edits it.
struct PreferenceParameter {
    const char* name;
    int minimum;
    int maximum;
    std::int32_t PreferenceRecord::*field;
    int defaultValue;
    const char* description;
};

extern const std::array<PreferenceParameter, 5> PreferenceParameters;

// preferences.dat.
class PreferenceSettings : public DataFile {
public:
    PreferenceSettings() : DataFile("preferences.dat") {}

    PreferenceRecord values;

    // Told the device number whenever one is read or reset, so that the MIDI
    // output follows the stored choice.
    std::function<void(int)> selectDevice;

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override;
};
