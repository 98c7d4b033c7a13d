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
// (share/koramund): a build tree or a portable copy; else userFolder (empty
// when that is).
std::string chooseBaseFolder(const std::optional<std::string>& givenFolder,
                             const std::string& programFolder, const std::string& userFolder);

// The per-user base folder, Koramund/ in $XDG_DATA_HOME when that names a
// folder from the root, else in .local/share of the home folder ($HOME
// when it names one from the root, else the user's entry in the password
// database), given the values of those variables (null when unset; the
// executables read them). Empty when no home folder is known.
std::string userBaseFolder(const char* dataHome, const char* home);

// The folder that holds the running program file, ending in "/".
std::string programFolder();
