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
    bool reload = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto bytes = readWholeFile(filePath_);
        if (bytes)
            result = readFrom(*bytes);
        if (result)
            break;
        // The user's file, not the default written in its place.
        if (attempt == 0)
            keptCopy_ = keepDamagedFile(filePath_, bytes);
        RestoreResult restored = restoreDefaults();
        if (restored == RestoreResult::DefaultsFailed)
            break;
        if (restored == RestoreResult::DefaultsInMemory) {
            // A folder in the file's place cannot be replaced: the defaults
            // serve this run and the folder is left as it is.
            result = save() || isFolder(filePath_);
            break;
        }
        reload = true;
    }
    if (result) {
        loaded_ = true;
        if (reload)
            result = save();
    } else {
        loaded_ = false;
        clearRecords();
    }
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
    return replaceFile(filePath_, archive.bytes()) == 0;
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

RestoreResult DataFile::writeDefaultBlob(std::uint16_t id)
{
    clearRecords();
    auto blob = findEmbeddedResource(EmbeddedType::CONFIG, id);
    if (blob.empty())
        return RestoreResult::DefaultsFailed;
    if (replaceFile(filePath_, blob) == 0)
        return RestoreResult::DefaultsWritten;
    if (isFolder(filePath_) && readFrom(blob))
        return RestoreResult::DefaultsInMemory;
    return RestoreResult::DefaultsFailed;
}
