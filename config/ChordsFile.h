#pragma once

#include "config/ListDataFile.h"
#include "music/ChordSet.h"

// chords.dat: each chord's steps, name and symbol; the degree labels are
// worked out as a chord is read.
class ChordsFile : public ListDataFile<ChordSet> {
public:
    static constexpr std::uint16_t DefaultsId = 225;

    ChordsFile() : ListDataFile("chords.dat") {}

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override { return readDefaultBlob(DefaultsId); }
};

// Appends, in the built-in order and labelled, each built-in chord whose
// name the list lacks; answers how many. The caller saves the list.
int addMissingChords(ChordSet& chords);
