/*
 * Brings the program's folders, images and data sets into a usable state before any window exists.
 * Control runs once through start: the base folder is checked first, then the subfolders are made,
 * leftovers cleared, images written and data sets loaded from the config folder. A failure is
 * shown through the prompt and kept in startupFailed, which decides the result.
 */
#include "config/FretboardApp.h"

#include "config/FileIo.h"
#include "config/ResourceFile.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

const std::array<FretboardImage, 9> FretboardImages = {{
    {"inlay.jpg", 205},
    {"wood1.jpg", 206},
    {"wood2.jpg", 208},
    {"wood3.jpg", 209},
    {"string.jpg", 207},
    {"woundstring.jpg", 210},
    {"fret.jpg", 211},
    {"nut.jpg", 213},
    {"surround.jpg", 212},
}};

std::array<DataFile*, 6> FretboardApp::dataSets()
{
    return {&scales, &preferences, &instruments, &chords, &keys, &display};
}

std::array<const DataFile*, 6> FretboardApp::dataSets() const
{
    return {&scales, &preferences, &instruments, &chords, &keys, &display};
}

bool FretboardApp::start(const Folders& startFolders, Prompt& prompt,
                         const std::function<void()>& enumerateDevices)
{
    folders = startFolders;
    // Nothing is written without a base folder, least of all into the
    // working folder.
    if (folders.baseFolder.empty()) {
        startupFailed = true;
        prompt.message("Koramund", "No home folder is known: set HOME or give --base-dir", Prompt::Icon::Stop);
        return false;
    }
    // The base folder ends in "/", so stat on a plain file there fails with ENOTDIR; a folder not
    // made yet gives ENOENT and is created below.
    if (struct stat status; ::stat(folders.baseFolder.c_str(), &status) != 0 && errno == ENOTDIR) {
        startupFailed = true;
        prompt.message("Koramund", "Cannot use " + folders.baseFolder + " as the base folder: it is not a folder",
                       Prompt::Icon::Stop);
        return false;
    }
    std::error_code ignored;
    std::filesystem::create_directories(folders.baseFolder, ignored);
    // mkdir makes one level only, so the config folder must come before the backup folder inside
    // it.
    for (const std::string& folder :
         {folders.configFolder, folders.backupFolder, folders.imagesFolder, folders.savedFolder})
        ::mkdir(folder.c_str(), 0777);

    removeStaleTemporaries();
    for (const FretboardImage& image : FretboardImages) {
        ResourceFile file;
        file.setSource(image.resourceId, ResourceFile::TypeJpeg);
        file.writeTo(folders.imagesFolder + image.fileName, false);
    }

    colours.setConfigFolder(folders.configFolder);
    for (DataFile* set : dataSets()) {
        set->setConfigFolder(folders.configFolder);
        if (!set->load()) {
            set->clearRecords();
            startupFailed = true;
            const int error = set->writeError();
            prompt.message("Koramund",
                           "Configuration file error in " + set->filePath()
                               + (error != 0 ? ": " + fileErrorText(set->filePath(), error) : std::string()),
                           Prompt::Icon::Stop);
            // Later sets stay unloaded, yet the chord labels and device listing below still run
            // before false is returned.
            break;
        }
        if (const std::string notice = set->damageNotice(); !notice.empty())
            prompt.message("Koramund", notice, Prompt::Icon::Warning);
    }
    chords.assignChordLabels();

    if (enumerateDevices)
        enumerateDevices();
    return !startupFailed;
}

void FretboardApp::removeStaleTemporaries()
{
    // The leading :: reaches the free function, which this method's own name would otherwise hide.
    for (const std::string& folder :
         {folders.configFolder, folders.backupFolder, folders.imagesFolder, folders.savedFolder})
        ::removeStaleTemporaries(folder);
}
