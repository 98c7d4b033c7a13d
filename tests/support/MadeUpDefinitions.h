/*
 * Builds random scales and chords in pairs that share a name and a set of pitch classes, stored as
 * steps between neighbouring notes.
 */
#pragma once

#include "music/ChordSet.h"
#include "music/ScaleSet.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// Appends count made-up scales and chords, "<prefix><i>", of fewestNotes to
// mostNotes notes on random pitch classes; the same seed gives the same ones.
inline void appendMadeUpDefinitions(ScaleSet& scales, ChordSet& chords, int count, unsigned seed,
                                    int fewestNotes, int mostNotes, const std::string& prefix)
{
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        std::vector<int> notes = {0};
        for (int p = 1; p < 12; ++p)
            notes.push_back(p);
        // The shuffle spares the first element, so 0 survives the cut below.
        std::shuffle(notes.begin() + 1, notes.end(), random);
        // Needs 1 <= fewestNotes <= mostNotes <= 12.
        notes.resize(fewestNotes + random() % (mostNotes - fewestNotes + 1));
        std::sort(notes.begin(), notes.end());
        ScaleDef scale;
        ChordDef chord;
        scale.name = chord.name = prefix + std::to_string(i);
        chord.symbol = "m" + std::to_string(i);
        for (std::size_t n = 1; n <= notes.size(); ++n) {
            // Only the scale takes the last step, up to 12: notes 0, 4, 7 give scale steps 4, 3, 5
            // and chord steps 4, 3.
            int step = (n < notes.size() ? notes[n] : 12) - notes[n - 1];
            scale.steps[scale.stepCount++] = step;
            if (n < notes.size())
                chord.steps[chord.stepCount++] = step;
        }
        scales.append(scale);
        chords.append(chord);
    }
}
