#pragma once

#include "config/DataFile.h"
#include "config/PreferenceParameters.h"
#include "config/PreferenceRecord.h"

#include <functional>

// preferences.dat.
class PreferenceSettings : public DataFile {
public:
    PreferenceSettings() : DataFile("preferences.dat") {}

    PreferenceRecord values;

    // Told the device number whenever one is read or reset, so that the MIDI
    // output follows the stored choice.
    std::function<void(int)> selectDevice;

protected:
    bool readRecords(ArchiveReader& archive) override;
    bool writeRecords(ArchiveWriter& archive) override;
    RestoreResult restoreDefaults() override;
};
