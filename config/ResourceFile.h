#pragma once

#include <cstdint>
#include <string>

// Writes one of the program's embedded resources out to a file. A file
// written as temporary is deleted again by release() or the destructor.
// Error codes are errno values; 0 is success.
class ResourceFile {
public:
    // Type codes of the embedded resources.
    enum TypeCode { TypeHtml = 1, TypeGif = 2, TypeConfig = 3, TypeJpeg = 4 };

    ResourceFile() = default;
    ~ResourceFile() { release(); }
    ResourceFile(const ResourceFile&) = delete;
    ResourceFile& operator=(const ResourceFile&) = delete;

    int setSource(std::uint16_t resourceId, int typeCode);
    int writeTo(const std::string& path, bool temporary);
    int release();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::uint16_t resourceId_ = 0;
    int typeCode_ = 0;
    bool temporary_ = false;
};
