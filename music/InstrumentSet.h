#pragma once

#include "music/InstrumentDef.h"
#include "music/ListDataSet.h"

// The instruments of instruments.dat with their tunings, in file order.
class InstrumentSet : public ListDataSet<InstrumentDef> {
public:
    static constexpr std::uint16_t DefaultsId = 226;

    InstrumentSet() : ListDataSet("instruments.dat") {}

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override { return writeDefaultBlob(DefaultsId); }
};
