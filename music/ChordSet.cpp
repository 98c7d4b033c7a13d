#include "music/ChordSet.h"

#include "music/PitchClass.h"

void assignChordLabels(ChordDef& chord)
{
    chord.degreeLabels.fill(std::string());
    chord.degreeLabels[0] = RootLabel;
    // Steps from a file are not range-checked; a wide sum only finds no label.
    long long distance = 0;
    for (int i = 1; i <= chord.stepCount && i < 13; ++i) {
        distance += chord.steps[i - 1];
        chord.degreeLabels[i] = intervalLabel(distance);
    }
}

void ChordSet::assignChordLabels()
{
    for (ChordDef& chord : records_)
        ::assignChordLabels(chord);
}
