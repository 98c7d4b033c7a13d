#pragma once

#include "music/ListDataSet.h"
#include "music/ScaleDef.h"

// The scales of scales.dat, in file order.
class ScaleSet : public ListDataSet<ScaleDef> {
public:
    static constexpr std::uint16_t DefaultsId = 227;

    ScaleSet() : ListDataSet("scales.dat") {}

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override { return writeDefaultBlob(DefaultsId); }
};
