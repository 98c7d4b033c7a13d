#include "config/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What replaceFile appends to a name: "." and mkstemp's six letters or digits.
constexpr std::size_t TemporaryTail = 7;

bool isTemporaryTail(std::string_view tail)
{
    if (tail.size() != TemporaryTail || tail[0] != '.')
        return false;
    for (char c : tail.substr(1)) {
        bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit)
            return false;
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a save to path replaces: the end of a chain of symbolic links
// when that is a regular file or does not exist yet, else path itself (a
// link to a device, a FIFO or a folder is replaced, never followed).
std::string replacedPath(const std::string& path)
{
    constexpr int MaxLinks = 40;
    std::string current = path;
    for (int hop = 0; hop < MaxLinks; ++hop) {
        struct stat link;
        if (::lstat(current.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
            break;
        std::string target(std::size_t(link.st_size > 0 ? link.st_size : 4095) + 1, '\0');
        ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n <= 0 || std::size_t(n) >= target.size())
            return path;
        target.resize(std::size_t(n));
        current = target.front() == '/' ? target : folderOf(current) + target;
    }
    struct stat end;
    if (::lstat(current.c_str(), &end) == 0) {
        if (S_ISLNK(end.st_mode) || !S_ISREG(end.st_mode))
            return path;
    } else if (errno != ENOENT) {
        return path;
    }
    return current;
}

// A temporary beside path, created and locked: the lock tells
// removeStaleTemporaries that a save is still writing it.
int createLockedTemporary(std::string& temporary, const std::string& path)
{
    for (;;) {
        temporary = path + ".XXXXXX";
        int fd = mkstemp(temporary.data());
        if (fd < 0)
            return -1;
        // A file system without locks saves unguarded.
        if (::flock(fd, LOCK_EX) != 0)
            return fd;
        struct stat status;
        if (::fstat(fd, &status) == 0 && status.st_nlink > 0)
            return fd;
        // Taken for stale and removed between its creation and the lock.
        ::close(fd);
    }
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

// Removes one temporary unless a running save holds its lock.
void removeIfStale(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat held, named;
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
        && ::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino && named.st_dev == held.st_dev)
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

namespace {

// Writes bytes into a locked temporary beside target and hands it to
// `place`, which gives it its name; the temporary never stays.
int writeThroughTemporary(const std::string& target, std::span<const std::uint8_t> bytes, bool syncToDisk,
                          int (*place)(const std::string& temporary, const std::string& target))
{
    std::string temporary;
    int fd = createLockedTemporary(temporary, target);
    if (fd < 0)
        return errno;
    int error = writeAll(fd, bytes);
    if (error == 0) {
        // mkstemp creates the file readable by its owner only; a replaced
        // file gets the permissions any new file of the user would get.
        mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
        if (syncToDisk && ::fsync(fd) != 0)
            error = errno;
    }
    // The lock lives on in the duplicate until the rename is done.
    int lock = ::dup(fd);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0)
        error = place(temporary, target);
    if (error != 0)
        ::unlink(temporary.c_str());
    if (lock >= 0)
        ::close(lock);
    return error;
}

int renameOver(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// A hard link fails on a name that exists, so nothing is ever written over.
int renameToFreeName(const std::string& from, const std::string& to)
{
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}

} // namespace

int replaceFile(const std::string& path, std::span<const std::uint8_t> bytes, bool syncToDisk)
{
    return writeThroughTemporary(replacedPath(path), bytes, syncToDisk, renameOver);
}

int createNewFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    return writeThroughTemporary(path, bytes, true, renameToFreeName);
}

int moveToNewName(const std::string& from, const std::string& to)
{
    return renameToFreeName(from, to);
}

int checkReplaceable(const std::string& path)
{
    const std::string target = replacedPath(path);
    struct stat status;
    if (::stat(target.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return EISDIR;
    std::string folder = folderOf(target);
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

void removeStaleTemporaries(const std::string& folder,
                            const std::function<bool(std::string_view savedName)>& savedName)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> stale;
    while (dirent* entry = ::readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name.size() > TemporaryTail && isTemporaryTail(name.substr(name.size() - TemporaryTail))
            && savedName(name.substr(0, name.size() - TemporaryTail)))
            stale.emplace_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : stale)
        removeIfStale(folder + name);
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
