#pragma once

#include "music/TuningNotes.h"

// What the editors remember from one opening of the dialog to the next,
// for as long as the main window lives.
struct CustomiseMemory {
    // The MIDI notes the tuning editor stores with "&Add" and "&Modify".
    StringNotes workingNotes = [] {
        StringNotes notes;
        notes.fill(-1);
        return notes;
    }();
    // The note last chosen on the note selector, -1 before any.
    int currentNote = -1;
};
