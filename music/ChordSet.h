#pragma once

#include "config/DataFile.h"
#include "music/ChordDef.h"
#include "music/RecordList.h"

// The chords of chords.dat, in file order.
class ChordSet : public DataFile, public RecordList<ChordDef> {
public:
    static constexpr std::uint16_t DefaultsId = 225;

    ChordSet() : DataFile("chords.dat") {}
    ChordDef* findByName(const std::string& name);

    // Recomputes the degree labels of every chord from its steps.
    void assignChordLabels();

    void clearRecords() override;

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override { return writeDefaultBlob(DefaultsId); }
};

// The labels "R", then the interval label of each note above the root.
void assignChordLabels(ChordDef& chord);
