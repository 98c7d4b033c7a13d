#pragma once

#include "config/DataFile.h"
#include "config/PreferenceParameters.h"
#include "config/PreferenceRecord.h"

// preferences.dat.
class PreferenceSettings : public DataFile {
public:
    PreferenceSettings() : DataFile("preferences.dat") {}

    PreferenceRecord values;

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override;
};
