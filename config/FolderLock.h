#pragma once

#include <string>

// A running window's hold on its base folder: a lock on the folder itself,
// so that two windows never edit one folder's files at once and the last
// save never silently wins. The kernel lets go of it when the process ends,
// however it ends; nothing is written into the folder.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes folder for as long as this lives. EWOULDBLOCK when another
    // holds it; another errno when the folder cannot be opened; else 0.
    int take(const std::string& folder);

private:
    int fd_ = -1;
};
