/*
 * Turns step lists into masks of twelve pitch classes and weighs a selection against them. Both
 * weights add equal shares of one over the larger note count, so surplus notes on either side
 * lower the result.
 */
#include "search/SearchScore.h"

#include <algorithm>

PitchSet definitionPitches(PitchClass root, const int* steps, int stepCount)
{
    PitchSet notes{};
    // The second modulo brings a negative root into range: -3 becomes 9.
    int value = ((root % 12) + 12) % 12;
    notes[value] = true;
    for (int i = 0; i < stepCount && i < 12; ++i) {
        // Wide enough for any step a damaged file holds.
        value = static_cast<int>(((static_cast<long long>(value) + steps[i]) % 12 + 12) % 12);
        notes[value] = true;
    }
    return notes;
}

PitchSet transposed(const PitchSet& pitches, PitchClass root)
{
    PitchSet moved;
    const int shift = ((root % 12) + 12) % 12;
    // With a shift of 3, slot 0 lands in slot 3 and the last three slots wrap to the front.
    std::rotate_copy(pitches.begin(), pitches.end() - shift, pitches.end(), moved.begin());
    return moved;
}

double scaleScore(const PitchSet& selected, int selectedCount, const PitchSet& scaleNotes,
                  int noteCount)
{
    // Every pitch class found adds the same amount, so counting them first
    // and adding as many gives the same sum.
    int found = 0;
    for (int p = 0; p < 12; ++p)
        found += selected[p] & scaleNotes[p];
    double w = 1.0 / std::max(selectedCount, noteCount);
    double score = 0.0;
    // Multiplying found by w could round differently from this repeated addition.
    for (int i = 0; i < found; ++i)
        score = score + w;
    return score * 100;
}

double chordScore(const std::vector<PitchClass>& selectedInOrder, const PitchSet& chordNotes,
                  int noteCount)
{
    int selectedCount = static_cast<int>(selectedInOrder.size());
    double w = 1.0 / std::max(selectedCount, noteCount);
    int tested = std::min(selectedCount, noteCount);
    double score = 0.0;
    // Five selected notes against a three-note chord test three at 1/5 each, so the weight is at
    // most about 60.
    for (int i = 0; i < tested; ++i) {
        if (chordNotes[selectedInOrder[i]])
            score = score + w;
    }
    return score * 100;
}
