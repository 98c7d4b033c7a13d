#pragma once

#include "config/DataFile.h"
#include "music/InstrumentDef.h"
#include "music/RecordList.h"

// The instruments of instruments.dat with their tunings, in file order.
class InstrumentSet : public DataFile, public RecordList<InstrumentDef> {
public:
    static constexpr std::uint16_t DefaultsId = 226;

    InstrumentSet() : DataFile("instruments.dat") {}
    InstrumentDef* findByName(const std::string& name);

    void clearRecords() override;

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override { return writeDefaultBlob(DefaultsId); }
};
