#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Keeps a data file that could not be read before its default takes its
// place: as path + ".damaged", or ".damaged.1", ".damaged.2" and so on when
// an earlier copy holds that name (never written over). `bytes` is what
// was read, when it could be read; a file that could not be read at all is
// moved aside instead. Returns the kept copy's path (empty text when it
// could not be made), or nothing when no file was there to keep (none, or
// a folder, FIFO or device in its place).
std::optional<std::string> keepDamagedFile(const std::string& path, const std::optional<std::vector<std::uint8_t>>& bytes);

// What the user is told, in one line; keptPath as keepDamagedFile gave it.
std::string damagedFileNotice(const std::string& path, const std::string& keptPath);
