#include "config/BackupRestore.h"

#include "config/FileIo.h"

#include <cerrno>

bool backupConfiguration(const FretboardApp& app, Prompt& prompt)
{
    for (const DataFile* set : app.dataSets()) {
        if (int error = copyFile(set->filePath(), app.folders.backupFolder + set->fileName())) {
            prompt.message("Backup Failed", "Backup Failed - " + systemErrorText(error),
                           Prompt::Icon::Stop);
            return false;
        }
    }
    return true;
}

RestoreOutcome restoreConfiguration(FretboardApp& app)
{
    RestoreOutcome outcome;
    for (DataFile* set : app.dataSets()) {
        int error = copyFile(app.folders.backupFolder + set->fileName(), set->filePath());
        if (error == 0) {
            ++outcome.replaced;
            errno = 0;
            if (!set->load())
                error = errno ? errno : EIO;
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
