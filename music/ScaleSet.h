#pragma once

#include "config/DataFile.h"
#include "music/RecordList.h"
#include "music/ScaleDef.h"

// The scales of scales.dat, in file order.
class ScaleSet : public DataFile, public RecordList<ScaleDef> {
public:
    static constexpr std::uint16_t DefaultsId = 227;

    ScaleSet() : DataFile("scales.dat") {}
    ScaleDef* findByName(const std::string& name);

    void clearRecords() override;

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override { return writeDefaultBlob(DefaultsId); }
};
