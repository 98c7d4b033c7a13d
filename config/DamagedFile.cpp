/*
 * Sets a damaged file aside under the first free name and words the notice about it. Bytes that
 * were read go into a new file, leaving the original in place; an unreadable file is moved
 * instead.
 */
#include "config/DamagedFile.h"

#include "config/FileIo.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

// Far more than anyone keeps; past it the damage is not kept again.
constexpr int MostKeptCopies = 1000;

bool isRegularFile(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

std::optional<std::string> keepDamagedFile(const std::string& path,
                                           const std::optional<std::vector<std::uint8_t>>& bytes)
{
    if (!bytes && !isRegularFile(path))
        return std::nullopt;
    for (int copy = 0; copy < MostKeptCopies; ++copy) {
        const std::string kept = path + ".damaged" + (copy == 0 ? "" : "." + std::to_string(copy));
        const int error = bytes ? createNewFile(kept, *bytes) : moveToNewName(path, kept);
        if (error == 0)
            return kept;
        // Only a taken name is worth another try; any other error ends the search, and the caller
        // gets empty text, as when every name is taken.
        if (error != EEXIST)
            break;
    }
    return std::string();
}

std::string damagedFileNotice(const std::string& path, const std::string& keptPath)
{
    if (keptPath.empty())
        return "Could not read " + path + ": the built-in default replaces it";
    return "Could not read " + path + ": the built-in default replaces it and the damaged file is kept as "
        + keptPath;
}
