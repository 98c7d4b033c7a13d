/*
 * Looks up an embedded resource and writes it to disk, remembering the path so that a temporary
 * copy can be deleted later. Choosing a new source or writing again first releases the previous
 * file.
 */
#include "config/ResourceFile.h"

#include "config/EmbeddedResources.h"
#include "config/FileIo.h"

#include <cerrno>
#include <unistd.h>

int ResourceFile::setSource(std::uint16_t resourceId, int typeCode)
{
    if (int error = release())
        return error;
    resourceId_ = resourceId;
    typeCode_ = typeCode;
    return 0;
}

int ResourceFile::writeTo(const std::string& path, bool temporary)
{
    if (!path_.empty()) {
        if (int error = release())
            return error;
    }
    if (typeCode_ < TypeHtml || typeCode_ > TypeJpeg)
        return EINVAL;
    auto bytes = findEmbeddedResource(static_cast<EmbeddedType>(typeCode_), resourceId_);
    if (bytes.empty())
        return ENOENT;
    // Embedded resources can always be written again: no need to wait for the disk.
    if (int error = replaceFile(path, bytes, false))
        return error;
    // Recorded only after a successful write, so release() never deletes a path this object failed
    // to write.
    path_ = path;
    temporary_ = temporary;
    return 0;
}

int ResourceFile::release()
{
    int error = 0;
    if (!path_.empty() && temporary_ && ::unlink(path_.c_str()) != 0)
        error = errno;
    // Forgotten even when the delete fails: a second release() does not try again.
    path_.clear();
    temporary_ = false;
    return error;
}
