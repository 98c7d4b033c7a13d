#pragma once

// What the editors remember from one opening of the dialog to the next,
// for as long as the main window lives.
struct CustomiseMemory {
    // The note last chosen on the note selector, -1 before any.
    int currentNote = -1;
    // The note selector's General MIDI patch: the patch of the instrument
    // the instrument page showed last, or the one chosen on the selector.
    int patch = 0;
};
