/*
 * Connects the scale list to its file: the overrides supply the record format, and defaults come
 * from the blob numbered DefaultsId.
 */
#pragma once

#include "config/ListDataFile.h"
#include "music/ScaleSet.h"

// scales.dat: each scale's steps and name.
class ScalesFile : public ListDataFile<ScaleSet> {
public:
    static constexpr std::uint16_t DefaultsId = 227;

    ScalesFile() : ListDataFile("scales.dat") {}

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override { return readDefaultBlob(DefaultsId); }
};
