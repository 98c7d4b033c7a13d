#pragma once

#include "support/OwnMountNamespace.h"
#include "support/TempDir.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

// A real file system of its own, a tmpfs on a fresh folder, that fill()
// leaves without a free byte: writes fail with ENOSPC as on a full disk,
// which a limit on the file size (EFBIG) does not show. It is mounted in a
// mount namespace of this process, so it never outlives the test nor shows
// to the rest of the machine. That needs root, or a single-threaded process
// allowed to make a user namespace; without either, mounted() is false and
// the test should skip.
class SmallDisk {
public:
    SmallDisk() { mounted_ = enterOwnMountNamespace() && ::mount("koramund-test", dir_.path().c_str(), "tmpfs", 0, "size=16m") == 0; }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(dir_.path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // The folder, ending in "/".
    const std::string& path() const { return dir_.path(); }

    // The names of the files it holds, sorted: what a failed write left.
    std::vector<std::string> fileNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Takes every free block with a file of its own.
    void fill() const
    {
        const int fd = ::open((path() + "filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        static const char block[65536] = {};
        for (std::size_t size = sizeof block; size > 0; size /= 2)
            while (::write(fd, block, size) == ssize_t(size)) {
            }
        ::close(fd);
    }

private:
    TempDir dir_;
    bool mounted_ = false;
};
