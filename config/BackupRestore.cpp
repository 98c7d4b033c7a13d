/*
 * Moves the data sets' files to and from the backup folder, walking app.dataSets() in the same
 * order both ways and stopping at the first error. A restore loads each set right after its copy,
 * so after a failure the earlier sets hold restored records and the later ones keep their own.
 */
#include "config/BackupRestore.h"

#include "config/FileIo.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

std::string backupConfiguration(const FretboardApp& app)
{
    for (const DataFile* set : app.dataSets()) {
        if (int error = copyFile(set->filePath(), app.folders.backupFolder + set->fileName()))
            return "Backup Failed - " + systemErrorText(error);
    }
    return {};
}

std::optional<std::time_t> backupTime(const FretboardApp& app)
{
    std::optional<std::time_t> newest;
    for (const DataFile* set : app.dataSets()) {
        struct stat status;
        if (::stat((app.folders.backupFolder + set->fileName()).c_str(), &status) == 0)
            newest = std::max(newest.value_or(status.st_mtime), status.st_mtime);
    }
    return newest;
}

RestoreOutcome restoreConfiguration(FretboardApp& app)
{
    RestoreOutcome outcome;
    for (DataFile* set : app.dataSets()) {
        int error = copyFile(app.folders.backupFolder + set->fileName(), set->filePath());
        if (error == 0) {
            ++outcome.replaced;
            // Cleared so that a value left by an earlier call is not taken for the cause when load
            // fails. If load leaves it at 0, EIO stands in.
            errno = 0;
            if (!set->load())
                error = errno ? errno : EIO;
            if (std::string notice = set->damageNotice(); !notice.empty())
                outcome.notices.push_back(std::move(notice));
        }
        if (error) {
            outcome.failure = "Restore Failed - " + systemErrorText(error);
            return outcome;
        }
        ++outcome.reloaded;
    }
    app.chords.assignChordLabels();
    outcome.succeeded = true;
    return outcome;
}
