#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

// A fresh folder of the fuzz target's own under the temporary folder
// (ending in "/"), made on the first call and removed with its content when
// the target exits.
inline const std::string& scratchFolder()
{
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "koramund-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return pattern + "/";
    }();
    // Registered after path is made, so it runs before path goes.
    static const bool removedAtExit = [] {
        return std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }) == 0;
    }();
    (void)removedAtExit;
    return path;
}
