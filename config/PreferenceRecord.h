#pragma once

#include <cstdint>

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
    std::int32_t autoNoteNaming = 1; // on at first: F major reads Bb, not A#
};

// Whether a start reads the saved colour table: any value but 0, as the
// Preferences check box shows it, in the window and the command line alike.
inline bool loadsSavedColours(const PreferenceRecord& preferences)
{
    return preferences.loadColoursAtStartup != 0;
}

// Whether the toolbars built for one record look different under the other.
inline bool toolbarButtonsDiffer(const PreferenceRecord& a, const PreferenceRecord& b)
{
    return a.flatToolbarButtons != b.flatToolbarButtons ||
           a.largeToolbarButtons != b.largeToolbarButtons;
}
