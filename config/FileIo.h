#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The largest file the program reads, far above any real data file or
// image: anything bigger is taken for damage, never read into memory.
constexpr std::uint64_t MaxReadBytes = std::uint64_t(64) << 20;

// Opens a regular file of at most MaxReadBytes for reading, without waiting
// on a FIFO. -1 with errno set otherwise (EINVAL: not a regular file,
// EFBIG: too large).
int openRegularFile(const std::string& path);

// The whole content of a regular file (see openRegularFile), or nothing
// when it cannot be opened or read.
std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path);

// Replaces the file at path with bytes: writes a temporary file beside it
// (path + ".XXXXXX") and renames it over the old one, so the old file stays
// whole when anything fails and no temporary is left. A symbolic link to a
// regular file (or to nothing yet) stays a link: its target is replaced. A
// link to anything else is replaced itself. Returns 0 or the errno value of
// the failure. Files the program can always write again (images, pages)
// need not wait for the disk.
int replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, bool syncToDisk = true);

// Writes a new file at path as replaceFile writes, but never over a file:
// EEXIST when the name is taken. Returns 0 or errno.
int createNewFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Gives a file another name that no file holds yet (EEXIST when it is
// taken). Returns 0 or errno.
int moveToNewName(const std::string& from, const std::string& to);

// Whether replaceFile could create its temporary for path: the folder it
// writes into exists and can be written. Returns 0 or errno; writes nothing.
int checkReplaceable(const std::string& path);

// Copies a file over another (through replaceFile). Returns 0 or errno.
int copyFile(const std::string& from, const std::string& to);

// Removes the temporaries that replaceFile leaves when the process is
// killed during a save, in folder (ending in "/"), for the saved names
// that savedName accepts. A temporary still being written by a running
// save is left alone.
void removeStaleTemporaries(const std::string& folder,
                            const std::function<bool(std::string_view savedName)>& savedName);

// Whether path names a folder (following links).
bool isFolder(const std::string& path);

// The system's text for an errno value.
std::string systemErrorText(int error);
