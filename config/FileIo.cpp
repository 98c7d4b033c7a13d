#include "config/FileIo.h"

#include "config/TemporaryName.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The name a write to path lands on: the end of its chain of symbolic
// links, or path itself when the chain cannot be read (a link the kernel
// makes up, as /proc/self/fd/1, names no folder entry to replace).
std::string linkEnd(const std::string& path)
{
    constexpr int MaxLinks = 40;
    std::string current = path;
    for (int hop = 0; hop < MaxLinks; ++hop) {
        struct stat link;
        if (::lstat(current.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            return current;
        std::string target(std::size_t(link.st_size > 0 ? link.st_size : 4095) + 1, '\0');
        ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || std::size_t(n) >= target.size())
            return path;
        target.resize(std::size_t(n));
        current = target.front() == '/' ? target : folderOf(current) + target;
    }
    return path;
}

int writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

int closeChecked(int fd, int error)
{
    if (::close(fd) != 0 && error == 0)
        return errno;
    return error;
}

// A device, FIFO or socket takes the bytes as they come: what it answers
// (a full device's ENOSPC) is the write's result.
int writeToSpecialFile(const std::string& path, const struct stat& status, std::span<const std::uint8_t> bytes)
{
    int fd = -1;
    if (S_ISSOCK(status.st_mode)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path)
            return ENAMETOOLONG;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return errno;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return closeChecked(fd, errno);
    } else {
        fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return errno;
    }
    return closeChecked(fd, writeAll(fd, bytes));
}

// Every link of a file sees what it holds; a rename would part this name
// from the others. The bytes are complete before the first is written.
int writeInPlace(const std::string& path, std::span<const std::uint8_t> bytes, bool syncToDisk)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = writeAll(fd, bytes);
    if (error == 0 && ::ftruncate(fd, off_t(bytes.size())) != 0)
        error = errno;
    if (error == 0 && syncToDisk && ::fsync(fd) != 0)
        error = errno;
    return closeChecked(fd, error);
}

// The permissions a new file of the user gets.
mode_t newFileMode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The replacement takes over the replaced file's owner, group and mode,
// or a new file's mode; an owner the process may not give is left as it is
// (the owner first: a change of owner clears the set-id bits).
void takeOverMode(int fd, const struct stat* replaced)
{
    if (!replaced) {
        ::fchmod(fd, newFileMode());
        return;
    }
    struct stat own;
    if (::fstat(fd, &own) == 0 && (own.st_uid != replaced->st_uid || own.st_gid != replaced->st_gid)
        && ::fchown(fd, replaced->st_uid, replaced->st_gid) != 0
        && ::fchown(fd, uid_t(-1), replaced->st_gid) != 0) {
        // Neither the owner nor the group could be given: the file stays the
        // process's, so it does not take set-id bits that were another's.
        ::fchmod(fd, replaced->st_mode & 01777);
        return;
    }
    ::fchmod(fd, replaced->st_mode & 07777);
}

int writeContent(int fd, std::span<const std::uint8_t> bytes, const struct stat* replaced, bool syncToDisk)
{
    int error = writeAll(fd, bytes);
    if (error == 0) {
        takeOverMode(fd, replaced);
        if (syncToDisk && ::fsync(fd) != 0)
            error = errno;
    }
    return error;
}

// Fills the six X of a temporary's template with letters and digits.
void fillUnique(std::string& name)
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<unsigned> counter{0};
    std::uint64_t seed = std::uint64_t(::getpid()) * 0x9E3779B97F4A7C15ull
        ^ std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())
        ^ (std::uint64_t(counter++) << 40);
    const std::size_t end = name.size() - temporaryTemplateSuffixLength();
    for (std::size_t i = end - 6; i < end; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        name[i] = Letters[(seed >> 33) % (sizeof Letters - 1)];
    }
}

// Gives an unnamed temporary the hidden name beside target. The lock taken
// before tells removeStaleTemporaries that a write still holds it.
int linkUnderHiddenName(int fd, const std::string& target, std::string& temporary)
{
    const std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folderOf(target) + temporaryTemplate(nameOf(target));
        fillUnique(temporary);
        // The unprivileged way goes through /proc; without it the empty
        // path, which needs the capability to find any file.
        if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno == ENOENT && ::linkat(fd, "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) == 0)
            return 0;
        if (errno != EEXIST)
            break;
    }
    const int error = errno;
    temporary.clear();
    return error;
}

// A replacement being written: its descriptor (holding the lock that tells
// removeStaleTemporaries to leave it) and its hidden name, or the error
// that stopped it.
struct Temporary {
    int fd = -1;
    std::string name;
    int error = 0;
};

// An unnamed temporary in the folder of target, written and linked under
// its hidden name: a kill before the link leaves nothing. Nothing when the
// file system has no unnamed temporaries or they cannot be linked: the
// caller names one itself.
std::optional<Temporary> writeUnnamedTemporary(const std::string& target, std::span<const std::uint8_t> bytes,
                                               const struct stat* replaced, bool syncToDisk)
{
    const std::string folder = folderOf(target);
    Temporary temporary;
    temporary.fd = ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (temporary.fd < 0) {
        temporary.error = errno;
        if (temporary.error == EOPNOTSUPP || temporary.error == EISDIR || temporary.error == EINVAL)
            return std::nullopt;
        return temporary;
    }
    ::flock(temporary.fd, LOCK_EX);
    temporary.error = writeContent(temporary.fd, bytes, replaced, syncToDisk);
    if (temporary.error == 0)
        temporary.error = linkUnderHiddenName(temporary.fd, target, temporary.name);
    if (temporary.error == EPERM || temporary.error == EACCES || temporary.error == ENOENT) {
        ::close(temporary.fd);
        return std::nullopt;
    }
    return temporary;
}

// A named temporary beside target, created and locked first so that
// removeStaleTemporaries leaves it while it is being written.
Temporary writeNamedTemporary(const std::string& target, std::span<const std::uint8_t> bytes,
                              const struct stat* replaced, bool syncToDisk)
{
    Temporary temporary;
    for (;;) {
        temporary.name = folderOf(target) + temporaryTemplate(nameOf(target));
        temporary.fd = mkstemps(temporary.name.data(), int(temporaryTemplateSuffixLength()));
        if (temporary.fd < 0) {
            temporary.error = errno;
            return temporary;
        }
        // A file system without locks writes unguarded.
        if (::flock(temporary.fd, LOCK_EX) != 0)
            break;
        struct stat status;
        if (::fstat(temporary.fd, &status) == 0 && status.st_nlink > 0)
            break;
        // Taken for stale and removed between its creation and the lock.
        ::close(temporary.fd);
    }
    temporary.error = writeContent(temporary.fd, bytes, replaced, syncToDisk);
    return temporary;
}

// How a written temporary takes its name: over the file it replaces, or
// only when no file holds the name yet (EEXIST).
enum class Placing { RenameOver, LinkToFreeName };

int place(const std::string& temporary, const std::string& target, Placing placing)
{
    if (placing == Placing::RenameOver)
        return std::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
    if (::link(temporary.c_str(), target.c_str()) != 0)
        return errno;
    ::unlink(temporary.c_str());
    return 0;
}

// Writes the file for target under a hidden name and places it, then
// clears the folder of what killed writes left. The lock is held until the
// file has its name.
int writeRegularFile(const std::string& target, std::span<const std::uint8_t> bytes, const struct stat* replaced,
                     bool syncToDisk, Placing placing = Placing::RenameOver)
{
    std::optional<Temporary> unnamed = writeUnnamedTemporary(target, bytes, replaced, syncToDisk);
    Temporary temporary = unnamed ? std::move(*unnamed) : writeNamedTemporary(target, bytes, replaced, syncToDisk);
    if (temporary.fd < 0)
        return temporary.error;
    int error = temporary.error;
    if (error == 0)
        error = place(temporary.name, target, placing);
    if (error != 0 && !temporary.name.empty())
        ::unlink(temporary.name.c_str());
    error = closeChecked(temporary.fd, error);
    if (error == 0)
        removeStaleTemporaries(folderOf(target));
    return error;
}

enum class SpecialFiles { Replace, WriteInto };

int writeFile(const std::string& path, std::span<const std::uint8_t> bytes, bool syncToDisk, SpecialFiles specials)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT)
            return errno;
        return writeRegularFile(linkEnd(path), bytes, nullptr, syncToDisk);
    }
    if (!S_ISREG(status.st_mode)) {
        if (specials == SpecialFiles::WriteInto)
            return S_ISDIR(status.st_mode) ? EISDIR : writeToSpecialFile(path, status, bytes);
        // The program's own file: anything but a file in its place, or a
        // link to one, is replaced itself; a folder is left alone.
        struct stat named;
        if (S_ISDIR(status.st_mode) && (::lstat(path.c_str(), &named) != 0 || !S_ISLNK(named.st_mode)))
            return EISDIR;
        return writeRegularFile(path, bytes, nullptr, syncToDisk);
    }
    const std::string target = linkEnd(path);
    struct stat named;
    if (status.st_nlink > 1 || ::stat(target.c_str(), &named) != 0 || !sameFile(named, status))
        return writeInPlace(path, bytes, syncToDisk);
    return writeRegularFile(target, bytes, &status, syncToDisk);
}

// Removes one temporary unless a running write holds its lock.
void removeIfStale(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held, named;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::lstat(path.c_str(), &named) == 0 && sameFile(named, held))
        ::unlink(path.c_str());
    ::close(fd);
}

} // namespace

int openRegularFile(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat status;
    int error = 0;
    if (::fstat(fd, &status) != 0)
        error = errno;
    else if (!S_ISREG(status.st_mode))
        error = EINVAL;
    else if (std::uint64_t(status.st_size) > MaxReadBytes)
        error = EFBIG;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::string& path)
{
    int fd = openRegularFile(path);
    if (fd < 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    int error = 0;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + std::size_t(n) > MaxReadBytes) {
            error = EFBIG;
            break;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    if (error != 0) {
        errno = error;
        return std::nullopt;
    }
    return bytes;
}

int replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, bool syncToDisk)
{
    return writeFile(path, bytes, syncToDisk, SpecialFiles::Replace);
}

int writeChosenFile(const std::string& path, std::span<const std::uint8_t> bytes, bool syncToDisk)
{
    return writeFile(path, bytes, syncToDisk, SpecialFiles::WriteInto);
}

int createNewFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    return writeRegularFile(path, bytes, nullptr, true, Placing::LinkToFreeName);
}

int moveToNewName(const std::string& from, const std::string& to)
{
    return place(from, to, Placing::LinkToFreeName);
}

int checkReplaceable(const std::string& path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return EISDIR;
        if (!S_ISREG(status.st_mode))
            return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
    } else if (errno != ENOENT) {
        return errno;
    }
    std::string folder = folderOf(linkEnd(path));
    if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0)
        return errno;
    return 0;
}

int copyFile(const std::string& from, const std::string& to)
{
    errno = 0;
    auto bytes = readWholeFile(from);
    if (!bytes)
        return errno ? errno : EIO;
    return replaceFile(to, *bytes);
}

void removeStaleTemporaries(const std::string& folder)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> stale;
    while (dirent* entry = ::readdir(dir))
        if (isTemporaryName(entry->d_name))
            stale.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : stale)
        removeIfStale(folder + name);
}

std::string fileErrorText(const std::string& path, int error)
{
    if (error == EISDIR || (error == EINVAL && isFolder(path)))
        return "is a folder";
    if (error == EINVAL)
        return "is not a regular file";
    if (error == ENOTDIR) {
        // The nearest folder of the path that is something else.
        for (std::string part = folderOf(path); part.size() > 1;) {
            part.pop_back();
            struct stat status;
            if (::stat(part.c_str(), &status) == 0 && !S_ISDIR(status.st_mode))
                return part + " is not a folder";
            part = folderOf(part);
        }
    }
    return systemErrorText(error);
}

bool isFolder(const std::string& path)
{
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string systemErrorText(int error)
{
    return std::strerror(error);
}
