#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path);

// Replaces the file at path with bytes: writes a temporary file in the same
// folder and renames it over the old one, so the old file stays whole when
// anything fails. Returns 0 or the errno value of the failure. Files the
// program can always write again (images, pages) need not wait for the disk.
int replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, bool syncToDisk = true);

// Copies a file over another (through replaceFile). Returns 0 or errno.
int copyFile(const std::string& from, const std::string& to);

// The system's text for an errno value.
std::string systemErrorText(int error);
