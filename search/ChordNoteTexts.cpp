/*
 * Writes the slash-separated note lists of the chord search. Both columns go through notesText,
 * which marks the chord's pitch classes and then lists, in pitch class order, either the chord's
 * unselected notes or the selected notes outside the chord.
 */
#include "search/ChordNoteTexts.h"

#include "music/Spelling.h"

namespace {

PitchNames sharpNames()
{
    PitchNames names;
    for (PitchClass p = 0; p < 12; ++p)
        names[p] = SharpNoteNames[p];
    return names;
}

std::string notesText(PitchClass root, const ChordDef& chord, const PitchMask& selected, bool keepChord,
                      const PitchNames& names)
{
    // The pitch classes degreeOf finds in the chord, in one walk over the
    // steps instead of one per pitch class: the chord search asks this for
    // every row it lists.
    std::array<bool, 12> chordPitches{};
    int value = root;
    for (int i = 0;; ++i) {
        if (value >= 0 && value < 12)
            chordPitches[value] = true;
        // Tested after the marking, so n steps mark the root and n further notes: steps 4 and 3
        // from pitch 0 mark 0, 4 and 7.
        if (i >= chord.stepCount || i >= 12)
            break;
        // Adding 12 brings a negative remainder back into range: 2 - 5 = -3 becomes 9. The wider
        // type keeps the sum from overflowing.
        value = static_cast<int>(((static_cast<long long>(value) + chord.steps[i]) % 12 + 12) % 12);
    }
    std::string text;
    for (PitchClass p = 0; p < 12; ++p) {
        bool inChord = chordPitches[p];
        bool kept = keepChord ? inChord && !selected[p] : selected[p] && !inChord;
        if (kept) {
            if (!text.empty())
                text += '/';
            text += names[p];
        }
    }
    return text.empty() ? "None" : text;
}

} // namespace

std::string addNotesText(const KeySet& keys, const KeyDef& key, const ChordDef& chord,
                         const PitchMask& selected, bool autoNaming)
{
    PitchNames names = sharpNames();
    if (autoNaming)
        names = namesByPitch(spellChord(keys, key, chord.steps.data(), chord.stepCount, true), names);
    return notesText(key.pitch, chord, selected, true, names);
}

std::string subtractNotesText(PitchClass root, const ChordDef& chord, const PitchMask& selected)
{
    return notesText(root, chord, selected, false, sharpNames());
}
