#pragma once

#include "config/Archive.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Outcome of putting a data set's built-in default in place.
enum class RestoreResult {
    DefaultsFailed = 0,   // no default could be set up
    DefaultsInMemory = 1, // the record holds the defaults; the caller saves them
};

// Base of the six data sets: the common header, loading with fallback to the
// built-in default, saving, and the loaded and modified flags. A data set
// only says how its records are read, written, cleared and reset.
class DataFile {
public:
    static constexpr const char* Header = "V1.00.00";

    explicit DataFile(std::string fileName) : fileName_(std::move(fileName)) {}
    virtual ~DataFile() = default;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // The folder (ending in "/") that holds the file; set before Load.
    void setConfigFolder(std::string folder) { configFolder_ = std::move(folder); }
    const std::string& configFolder() const { return configFolder_; }

    // Reads the file; a missing or damaged file is replaced by the built-in
    // default, the damaged one kept beside it (see keptCopy). False only
    // when not even the default can be set up.
    bool load();
    // Where the last load kept the damaged file it replaced (see
    // keepDamagedFile); nothing when it replaced none.
    const std::optional<std::string>& keptCopy() const { return keptCopy_; }
    // The line that tells the user of the damaged file the last load
    // replaced, or empty text.
    std::string damageNotice() const;
    // Writes the whole file; false when it cannot be written.
    bool save();
    // The errno of the last write of load or save that failed; 0 when none.
    int writeError() const { return writeError_; }
    // False when never loaded; true without writing when unchanged.
    bool saveIfModified();

    // Parses a whole file image into the records: the header, then
    // readRecords. The records are cleared first.
    bool readFrom(std::span<const std::uint8_t> bytes);

    void setModified() { modified_ = true; }
    void clearModified() { modified_ = false; }
    bool isModified() const { return modified_; }

    void setRecordCount(int count) { recordCount_ = count; }
    int getRecordCount() const { return recordCount_; }

    const std::string& fileName() const { return fileName_; }
    const std::string& filePath() const { return filePath_; }

    virtual void clearRecords() {}

protected:
    virtual bool readRecords(ArchiveReader& archive);
    virtual bool writeRecords(ArchiveWriter& archive);
    virtual RestoreResult restoreDefaults() { return RestoreResult::DefaultsFailed; }
    virtual void buildPath();

    // For list data sets: reads the embedded default blob with this CONFIG
    // id into the records.
    RestoreResult readDefaultBlob(std::uint16_t id);

private:
    int recordCount_ = 0;
    bool loaded_ = false;
    bool modified_ = false;
    std::string fileName_;
    std::string filePath_;
    std::string configFolder_;
    std::optional<std::string> keptCopy_;
    int writeError_ = 0;
};
