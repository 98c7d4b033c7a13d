#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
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

// Writes one of the program's own files (data files, board images,
// backups) so that the old content stays whole when anything fails. A
// regular file (at the end of any chain of symbolic links, which stay
// links) or a new one is replaced: the bytes go to an unnamed temporary in
// its folder, linked under a hidden name ("." + name +
// ".koramund-XXXXXX.tmp") and renamed over it, so a kill leaves at most
// that hidden name, which the next write into the folder removes; where
// the file system has no unnamed temporaries the hidden name is written
// directly. The replaced file keeps its mode, and its owner and group where
// the process may set them; a new one gets 0666 less the umask. A regular
// file with several hard links is written in place, so every link sees
// the new content. Anything else in the file's place (a device, a FIFO, a
// link to a folder) is damage and replaced; a folder is left (EISDIR).
// Returns 0 or the errno value of the failure. Files the program can
// always write again (images, pages) need not wait for the disk.
int replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, bool syncToDisk = true);

// Writes a file the user chose (a saved picture, a log), as replaceFile
// does a regular file; but a character or block device, a FIFO or a socket
// (or a link to one) is opened and written as it is, with what it answers
// (a full device's ENOSPC), and a folder or a link to one is refused
// (EISDIR).
int writeChosenFile(const std::string& path, std::span<const std::uint8_t> bytes, bool syncToDisk = true);

// Writes a new file at path as replaceFile writes, but never over a file:
// EEXIST when the name is taken. Returns 0 or errno.
int createNewFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Gives a file another name that no file holds yet (EEXIST when it is
// taken). Returns 0 or errno.
int moveToNewName(const std::string& from, const std::string& to);

// Whether writeChosenFile could write path: a device, FIFO or socket that may
// be written, or a folder that may be written for a file. Returns 0 or
// errno; writes nothing.
int checkReplaceable(const std::string& path);

// Copies a file over another (through replaceFile). Returns 0 or errno.
int copyFile(const std::string& from, const std::string& to);

// Removes the hidden temporaries that writes killed before they finished
// left in folder (ending in "/"); a temporary still being written by a
// running write is left alone. No other name is ever removed.
void removeStaleTemporaries(const std::string& folder);

// What failed and why, for a message that names path: "is a folder", "is
// not a regular file", "FOLDER is not a folder" for a file where a folder
// of the path should be, else the system's text for error.
std::string fileErrorText(const std::string& path, int error);

// Whether path names a folder (following links).
bool isFolder(const std::string& path);

// The system's text for an errno value.
std::string systemErrorText(int error);
