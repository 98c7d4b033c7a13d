/*
 * Ties the key list to its file through the record reader and writer, with the blob numbered
 * DefaultsId as the source of defaults.
 */
#pragma once

#include "config/ListDataFile.h"
#include "music/KeySet.h"

// keys.dat: the twelve keys with their written names.
class KeysFile : public ListDataFile<KeySet> {
public:
    static constexpr std::uint16_t DefaultsId = 228;

    KeysFile() : ListDataFile("keys.dat") {}

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override { return readDefaultBlob(DefaultsId); }
};
