/*
 * Builds the mkstemps template for a temporary and recognises the names that come from it. Both
 * directions share the same mark, run length and suffix, so a change to one constant alters
 * writing and recognising together.
 */
#include "config/TemporaryName.h"

#include <climits>

namespace {

constexpr std::string_view Mark = ".koramund-";
constexpr std::string_view Suffix = ".tmp";
constexpr std::size_t Unique = 6;

bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::string temporaryTemplate(std::string_view fileName)
{
    // The fixed parts take 1 + 10 + 6 + 4 = 21 bytes; with a NAME_MAX of 255, a name longer than
    // 234 bytes is cut.
    constexpr std::size_t Added = 1 + Mark.size() + Unique + Suffix.size();
    if (fileName.size() + Added > NAME_MAX) {
        std::size_t keep = NAME_MAX - Added;
        // Never cut inside a UTF-8 sequence: back up over continuation bytes.
        while (keep > 0 && (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80)
            --keep;
        fileName = fileName.substr(0, keep);
    }
    return "." + std::string(fileName) + std::string(Mark) + std::string(Unique, 'X') + std::string(Suffix);
}

std::size_t temporaryTemplateSuffixLength()
{
    return Suffix.size();
}

bool isTemporaryName(std::string_view name)
{
    // At least one byte must stand between the leading dot and the 20-byte tail.
    constexpr std::size_t Tail = Mark.size() + Unique + Suffix.size();
    if (name.size() <= 1 + Tail || name.front() != '.' || !name.ends_with(Suffix))
        return false;
    const std::string_view tail = name.substr(name.size() - Tail);
    if (!tail.starts_with(Mark))
        return false;
    for (char c : tail.substr(Mark.size(), Unique))
        if (!isLetterOrDigit(c))
            return false;
    return true;
}
