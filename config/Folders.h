#pragma once

#include <optional>
#include <string>

// The program's folders, each ending in "/".
struct Folders {
    std::string baseFolder;
    std::string configFolder;
    std::string backupFolder;
    std::string savedFolder;
    std::string imagesFolder;
    std::string helpFolder;

    static Folders fromBase(std::string baseFolder);
};

// The base folder: the one given on the command line; else the program
// folder's parent when it can be written and holds no installation
// (share/koramund): a build tree or a portable copy; else userFolder.
std::string chooseBaseFolder(const std::optional<std::string>& givenFolder,
                             const std::string& programFolder, const std::string& userFolder);

// The per-user base folder, Koramund/ in $XDG_DATA_HOME or else in
// $HOME/.local/share, given the values of those variables (null when unset;
// the executables read them).
std::string userBaseFolder(const char* dataHome, const char* home);

// The folder that holds the running program file, ending in "/".
std::string programFolder();
