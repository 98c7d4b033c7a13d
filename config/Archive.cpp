/*
 * Reads and writes little-endian 32-bit numbers and length-prefixed text in a byte buffer. The
 * reader advances position_ only when enough bytes remain; the first shortage sets failed_, after
 * which these reads return 0 or an empty string. Text that is read comes out as UTF-8, while
 * writeText stores the bytes as given.
 */
#include "config/Archive.h"

namespace {

bool isValidUtf8(std::span<const std::uint8_t> s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        std::uint8_t c = s[i];
        std::size_t extra;
        // The smallest code point that needs this many bytes; anything lower is an overlong form,
        // so C0 80 is refused.
        std::uint32_t minimum;
        if (c < 0x80) {
            ++i;
            continue;
        }
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            minimum = 0x10000;
        } else {
            return false;
        }
        // i + extra is the last byte of the sequence and must lie inside the span.
        if (i + extra >= s.size())
            return false;
        // The mask keeps the payload of the lead byte: 5, 4 or 3 bits for 1, 2 or 3 further bytes.
        std::uint32_t code = c & (0x3F >> extra);
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (s[i + k] & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

// Text that is not valid UTF-8 as a whole is read as Latin-1, each high byte becoming two: E9
// becomes C3 A9. ASCII and empty input come out unchanged.
std::string decodeStoredText(std::span<const std::uint8_t> bytes)
{
    if (isValidUtf8(bytes))
        return std::string(bytes.begin(), bytes.end());
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t c : bytes) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::uint32_t ArchiveReader::readU32()
{
    if (failed_ || remaining() < 4) {
        failed_ = true;
        return 0;
    }
    const std::uint8_t* p = bytes_.data() + position_;
    position_ += 4;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
        | std::uint32_t(p[3]) << 24;
}

std::string ArchiveReader::readText()
{
    auto take = [this](std::size_t n) -> const std::uint8_t* {
        if (failed_ || remaining() < n) {
            failed_ = true;
            return nullptr;
        }
        const std::uint8_t* p = bytes_.data() + position_;
        position_ += n;
        return p;
    };
    const std::uint8_t* p = take(1);
    if (!p)
        return {};
    std::uint64_t length = *p;
    // FF announces a 16-bit length, and FFFF there a 32-bit one. A failed readU32 returns 0, but
    // failed_ then makes the next take fail too.
    if (length == 0xFF) {
        const std::uint8_t* w = take(2);
        if (!w)
            return {};
        length = std::uint32_t(w[0]) | std::uint32_t(w[1]) << 8;
        if (length == 0xFFFF)
            length = readU32();
    }
    const std::uint8_t* chars = take(static_cast<std::size_t>(length));
    if (!chars)
        return {};
    return decodeStoredText({chars, static_cast<std::size_t>(length)});
}

void ArchiveWriter::writeU32(std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ArchiveWriter::writeText(const std::string& text)
{
    std::size_t length = text.size();
    // A length of 255 no longer fits one byte because FF is the marker: 300 is stored as FF 2C 01.
    if (length < 255) {
        bytes_.push_back(static_cast<std::uint8_t>(length));
    } else if (length < 65534) {
        bytes_.push_back(0xFF);
        bytes_.push_back(static_cast<std::uint8_t>(length));
        bytes_.push_back(static_cast<std::uint8_t>(length >> 8));
    } else {
        bytes_.push_back(0xFF);
        bytes_.push_back(0xFF);
        bytes_.push_back(0xFF);
        writeU32(static_cast<std::uint32_t>(length));
    }
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}
