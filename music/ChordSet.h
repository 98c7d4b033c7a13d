#pragma once

#include "music/ChordDef.h"
#include "music/RecordList.h"

// The chords, in file order.
class ChordSet : public RecordList<ChordDef> {
public:
    // Recomputes the degree labels of every chord from its steps.
    void assignChordLabels();
};

// The labels "R", then the interval label of each note above the root.
void assignChordLabels(ChordDef& chord);
