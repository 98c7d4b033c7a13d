#include "config/Folders.h"

#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace {

std::string withSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

// $HOME when it names a folder from the root, else the user's entry in the
// password database; empty when neither knows one.
std::string homeFolder(const char* home)
{
    if (home && home[0] == '/')
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return entry->pw_dir;
    return {};
}

} // namespace

Folders Folders::fromBase(std::string baseFolder)
{
    Folders f;
    f.baseFolder = withSlash(std::move(baseFolder));
    f.configFolder = f.baseFolder + "Config/";
    f.backupFolder = f.configFolder + "Backup/";
    f.savedFolder = f.baseFolder + "Saved/";
    f.imagesFolder = f.baseFolder + "Images/";
    f.helpFolder = f.baseFolder + "HtmlHelp/";
    return f;
}

std::string chooseBaseFolder(const std::optional<std::string>& givenFolder,
                             const std::string& programFolder, const std::string& userFolder)
{
    if (givenFolder && !givenFolder->empty())
        return withSlash(*givenFolder);
    std::string beside = withSlash(programFolder) + "../";
    // An installed program (its data under share/koramund beside it) keeps
    // the user's files in the user's folder even when it could write beside
    // itself, as root can under /usr.
    bool installed = ::access((beside + "share/koramund").c_str(), F_OK) == 0;
    if (!programFolder.empty() && !installed && ::access(beside.c_str(), W_OK) == 0)
        return beside;
    return withSlash(userFolder);
}

std::string userBaseFolder(const char* dataHome, const char* home)
{
    // The XDG base directory rules: a relative XDG_DATA_HOME is invalid and
    // ignored.
    if (dataHome && dataHome[0] == '/')
        return withSlash(dataHome) + "Koramund/";
    const std::string folder = homeFolder(home);
    return folder.empty() ? std::string() : withSlash(folder) + ".local/share/Koramund/";
}

std::string programFolder()
{
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return withSlash(path.parent_path().string());
}
