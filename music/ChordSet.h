#pragma once

#include "music/ChordDef.h"
#include "music/ListDataSet.h"

// The chords of chords.dat, in file order.
class ChordSet : public ListDataSet<ChordDef> {
public:
    static constexpr std::uint16_t DefaultsId = 225;

    ChordSet() : ListDataSet("chords.dat") {}

    // Recomputes the degree labels of every chord from its steps.
    void assignChordLabels();


protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override { return writeDefaultBlob(DefaultsId); }
};

// The labels "R", then the interval label of each note above the root.
void assignChordLabels(ChordDef& chord);
