/*
 * Decides what the mouse does on the board from the mode and free play. Only clickMarker changes
 * the document; the other two just answer questions.
 */
#include "fretboard/BoardClick.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/NoteRegion.h"

namespace {

bool scalesOrChords(const FretboardDoc& doc)
{
    return doc.mode() == ModeScales || doc.mode() == ModeChords;
}

} // namespace

bool clickMarker(FretboardDoc& doc, const NoteRegion& marker, bool ctrl)
{
    if (!scalesOrChords(doc)) {
        doc.toggleNoteSelected(marker.pitchClass);
        return false;
    }
    if (doc.freePlay())
        return false;
    // The sound is left to the caller, so a plain click changes nothing in the document.
    if (!ctrl)
        return true;
    doc.toggleCell(marker.string, marker.column);
    return false;
}

bool canStartRubberBand(const FretboardDoc& doc)
{
    const bool voicing = doc.mode() == ModeChords && doc.app().preferences.values.autoChordVoicing;
    return scalesOrChords(doc) && !doc.freePlay() && !voicing;
}

bool hoverSounds(const FretboardDoc& doc)
{
    return scalesOrChords(doc) && doc.freePlay();
}
