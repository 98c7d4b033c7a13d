/*
 * Holds a folder through an flock that lasts until its descriptor is closed.
 */
#include "config/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int FolderLock::take(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    // The earlier hold goes only once the new lock is won, so a failed take keeps it.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
    return 0;
}
