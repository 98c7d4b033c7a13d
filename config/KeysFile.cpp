#include "config/KeysFile.h"

bool KeysFile::readRecords(ArchiveReader& archive)
{
    // Walks by list position and by stored pitch must agree, so anything but
    // the twelve keys in pitch order is a damaged file.
    if (getRecordCount() != 12)
        return false;
    for (int i = 0; i < getRecordCount(); ++i) {
        std::uint32_t count = archive.readU32();
        // The spelling needs at least one name per key.
        if (archive.failed() || count > 3 || count == 0)
            return false;
        KeyDef key;
        key.nameCount = static_cast<int>(count);
        for (std::uint32_t n = 0; n < count; ++n)
            key.names.push_back(archive.readText());
        key.pitch = archive.readI32();
        if (archive.failed() || key.pitch != i)
            return false;
        for (std::uint32_t n = 0; n < count; ++n)
            key.displayName += (n ? " / " : "") + key.names[n];
        append(std::move(key));
    }
    return true;
}

bool KeysFile::writeRecords(ArchiveWriter& archive)
{
    for (const KeyDef& key : records()) {
        archive.writeI32(key.nameCount);
        for (const std::string& name : key.names)
            archive.writeText(name);
        archive.writeI32(key.pitch);
    }
    return true;
}
