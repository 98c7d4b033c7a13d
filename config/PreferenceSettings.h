#pragma once

#include "config/DataFile.h"
#include "config/PreferenceParameters.h"
#include "config/PreferenceRecord.h"

// preferences.dat.
class PreferenceSettings : public DataFile {
public:
    PreferenceSettings() : DataFile("preferences.dat") {}

    PreferenceRecord values;

    // Whether the last load found no readable file and put the built-in
    // defaults in its place, as in a fresh base folder.
    bool fromDefaults() const { return fromDefaults_; }

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override;

private:
    bool fromDefaults_ = false;
};
