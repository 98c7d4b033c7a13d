#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Reads the byte encoding of the data files: little-endian 32-bit words and
// length-prefixed texts. Any read past the end, or a text whose length runs
// past the end, puts the reader in the failed state; it never allocates more
// than the input still holds.
class ArchiveReader {
public:
    explicit ArchiveReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint32_t readU32();
    std::int32_t readI32() { return static_cast<std::int32_t>(readU32()); }
    // Texts are bytes on disk; they come back as UTF-8 (Latin-1 when the
    // bytes are not valid UTF-8).
    std::string readText();

    bool failed() const { return failed_; }
    std::size_t remaining() const { return bytes_.size() - position_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

// Collects the bytes of a data file in memory; the caller writes them out.
class ArchiveWriter {
public:
    void writeU32(std::uint32_t value);
    void writeI32(std::int32_t value) { writeU32(static_cast<std::uint32_t>(value)); }
    void writeText(const std::string& text);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

// Interprets stored text bytes: valid UTF-8 stays as it is, anything else is
// taken as Latin-1 and converted to UTF-8.
std::string decodeStoredText(std::span<const std::uint8_t> bytes);
