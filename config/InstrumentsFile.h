/*
 * Binds the instrument list to its file: loading and saving go through the two record overrides,
 * and restoring defaults reads the blob numbered DefaultsId.
 */
#pragma once

#include "config/ListDataFile.h"
#include "music/InstrumentSet.h"

// instruments.dat: each instrument with its tunings.
class InstrumentsFile : public ListDataFile<InstrumentSet> {
public:
    static constexpr std::uint16_t DefaultsId = 226;

    InstrumentsFile() : ListDataFile("instruments.dat") {}

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override { return readDefaultBlob(DefaultsId); }
};
