#pragma once

#include "music/PitchClass.h"

#include <string>

// The note selector's caption for MIDI note n: its number, or with names
// shown its plain note name and octave, "C(5)" for 60.
inline std::string midiNoteCaption(int note, bool names)
{
    if (!names)
        return std::to_string(note);
    return std::string(SharpNoteNames[pitchOfMidiNote(note)]) + "(" +
           std::to_string(octaveOfMidiNote(note)) + ")";
}
