#include "config/DataFile.h"

#include "config/DamagedFile.h"
#include "config/EmbeddedResources.h"
#include "config/FileIo.h"

bool DataFile::readRecords(ArchiveReader&)
{
    return false;
}

bool DataFile::writeRecords(ArchiveWriter&)
{
    return false;
}

void DataFile::buildPath()
{
    filePath_ = configFolder_ + fileName_;
}

bool DataFile::readFrom(std::span<const std::uint8_t> bytes)
{
    clearRecords();
    if (bytes.empty())
        return false;
    ArchiveReader archive(bytes);
    if (archive.readText() != Header || archive.failed())
        return false;
    setRecordCount(archive.readI32());
    archive.readU32();
    if (archive.failed())
        return false;
    return readRecords(archive) && !archive.failed();
}

bool DataFile::load()
{
    clearRecords();
    buildPath();
    keptCopy_.reset();
    bool result = false;
    auto bytes = readWholeFile(filePath_);
    if (bytes)
        result = readFrom(*bytes);
    if (!result) {
        // The user's file, not the default written in its place.
        keptCopy_ = keepDamagedFile(filePath_, bytes);
        // The defaults are read in memory and written once, as saved.
        if (restoreDefaults() == RestoreResult::DefaultsInMemory) {
            // A folder in the file's place cannot be replaced: the defaults
            // serve this run and the folder is left as it is.
            result = save() || isFolder(filePath_);
        }
    }
    loaded_ = result;
    if (!result)
        clearRecords();
    return result;
}

std::string DataFile::damageNotice() const
{
    return keptCopy_ ? damagedFileNotice(filePath_, *keptCopy_) : std::string();
}

bool DataFile::save()
{
    buildPath();
    ArchiveWriter archive;
    archive.writeText(Header);
    archive.writeI32(recordCount_);
    archive.writeU32(1);
    if (!writeRecords(archive))
        return false;
    writeError_ = replaceFile(filePath_, archive.bytes());
    return writeError_ == 0;
}

bool DataFile::saveIfModified()
{
    if (!loaded_)
        return false;
    if (!modified_)
        return true;
    bool saved = save();
    if (saved)
        modified_ = false;
    return saved;
}

RestoreResult DataFile::readDefaultBlob(std::uint16_t id)
{
    clearRecords();
    auto blob = findEmbeddedResource(EmbeddedType::CONFIG, id);
    if (blob.empty() || !readFrom(blob))
        return RestoreResult::DefaultsFailed;
    return RestoreResult::DefaultsInMemory;
}
