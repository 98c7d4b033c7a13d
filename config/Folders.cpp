#include "config/Folders.h"

#include <filesystem>
#include <unistd.h>

namespace {

std::string withSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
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
    const std::string data =
        dataHome && *dataHome ? std::string(dataHome) : std::string(home ? home : ".") + "/.local/share";
    return withSlash(data) + "Koramund/";
}

std::string programFolder()
{
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return withSlash(path.parent_path().string());
}
