/*
 * Names a key by its root as spelled in the current scale or chord when automatic naming is on,
 * and by its displayName otherwise.
 */
#include "fretboard/KeyListName.h"

#include "fretboard/FretboardDoc.h"
#include "music/Spelling.h"

std::string keyListName(const FretboardDoc& doc, const KeyDef& key)
{
    if (doc.app().preferences.values.autoNoteNaming == 0)
        return key.displayName;
    const KeySet& keys = doc.app().keys;
    // The key passed in is spelled, not the document's current one.
    if (doc.mode() == ModeScales && doc.currentScale()) {
        const ScaleDef& scale = *doc.currentScale();
        return spelledScaleRoot(keys, key, scale.steps.data(), scale.stepCount, true);
    }
    if (doc.mode() == ModeChords && doc.currentChord()) {
        const ChordDef& chord = *doc.currentChord();
        return spelledChordRoot(keys, key, chord.steps.data(), chord.stepCount, true);
    }
    return key.displayName;
}
