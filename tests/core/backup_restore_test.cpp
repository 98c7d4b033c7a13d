/*
 * Checks the backup of the data files and their restore against real files in a fresh folder for
 * each test. A backup copies the file of each data set; a restore copies them back and reloads the
 * sets one after another, stopping at the first failure. The tests therefore look at both sides,
 * the bytes on disk and the records in memory, and at the outcome's counts, which tell how far the
 * restore came.
 */
#include "support/BuiltInChords.h"
#include "DefaultData.h"
#include "DataFixtures.h"
#include "config/BackupRestore.h"
#include "support/FileSizeLimit.h"

#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <gtest/gtest.h>

TEST(BackupRestore, RestoreBringsBackTheChordsOfTheBackup)
{
    DefaultData data;
    ASSERT_EQ(backupConfiguration(data.app), "");
    EXPECT_EQ(data.prompt.messageCount, 0);
    // Compared before anything is edited, while the live files are still those that were copied.
    for (DataFile* set : data.app.dataSets())
        EXPECT_EQ(readFileBytes(data.app.folders.backupFolder + set->fileName()),
                  readFileBytes(set->filePath()));

    toEdit(data.app.chords, *data.app.chords.first()).name = "Changed";
    data.app.chords.remove(data.app.chords.records().back().id);
    data.app.chords.setRecordCount(data.app.chords.size());
    // Saving carries the edits into the live file, so reloading that file alone could not bring
    // the chords back.
    ASSERT_TRUE(data.app.chords.save());

    RestoreOutcome outcome = restoreConfiguration(data.app);
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.reloaded, 6);
    EXPECT_EQ(data.app.chords.size(), BuiltInChordCount);
    EXPECT_EQ(data.app.chords.first()->name, "Major");
    EXPECT_EQ(data.app.chords.first()->degreeLabels[1], "3");
    EXPECT_EQ(data.prompt.messageCount, 0);
}

TEST(BackupRestore, RestoreWithoutBackupNamesTheMissingFileAndChangesNothing)
{
    DefaultData data;
    // Changed in memory only and not saved: a reload of the scales would lose the name.
    toEdit(data.app.scales, *data.app.scales.first()).name = "Kept";
    RestoreOutcome outcome = restoreConfiguration(data.app);
    EXPECT_FALSE(outcome.needsRefresh());
    EXPECT_EQ(outcome.failure, "Restore Failed - No such file or directory");
    EXPECT_EQ(data.app.scales.first()->name, "Kept");
}

TEST(BackupRestore, DamagedKeysBackupIsReplacedByTheDefaultAndKept)
{
    DefaultData data;
    ASSERT_EQ(backupConfiguration(data.app), "");
    // The image is a header announcing 12 records with none behind it, so the 12 keys found after
    // the restore can only come from the default.
    const std::string damaged = FileImage().header(12, "V9.99.99").bytes();
    writeFileBytes(data.app.folders.backupFolder + "keys.dat", damaged);
    RestoreOutcome outcome = restoreConfiguration(data.app);
    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(data.app.keys.size(), 12);
    const std::string kept = data.app.keys.filePath() + ".damaged";
    EXPECT_EQ(readFileBytes(kept), damaged);
    EXPECT_EQ(outcome.notices, std::vector<std::string>{"Could not read " + data.app.keys.filePath()
                                                        + ": the built-in default replaces it and the damaged "
                                                          "file is kept as " + kept});
}

TEST(BackupRestore, BackupTimeIsTheNewestBackupFile)
{
    DefaultData data;
    EXPECT_FALSE(backupTime(data.app).has_value());
    ASSERT_EQ(backupConfiguration(data.app), "");
    namespace fs = std::filesystem;
    // All files are set two days back first and chords.dat is then moved to one day back. In the
    // other order the loop would overwrite the newer time.
    const auto then = fs::file_time_type::clock::now() - std::chrono::hours(48);
    for (DataFile* set : data.app.dataSets())
        fs::last_write_time(data.app.folders.backupFolder + set->fileName(), then);
    const std::string chords = data.app.folders.backupFolder + "chords.dat";
    fs::last_write_time(chords, then + std::chrono::hours(24));
    struct stat status;
    // The expected time is read back with stat, which spares a conversion from the file clock to
    // the seconds compared here.
    ASSERT_EQ(::stat(chords.c_str(), &status), 0);
    EXPECT_EQ(backupTime(data.app), status.st_mtime);
}

TEST(BackupRestore, FailuresStopAtTheFirstFile)
{
    DefaultData data;
    ASSERT_EQ(backupConfiguration(data.app), "");
    // A second backup replaces every file of the first.
    data.app.display.values.leftHanded = 1;
    ASSERT_TRUE(data.app.display.save());
    ASSERT_EQ(backupConfiguration(data.app), "");
    EXPECT_EQ(readFileBytes(data.app.folders.backupFolder + "display.dat"),
              readFileBytes(data.app.display.filePath()));

    // The chords come fourth in the restore, so three sets are already reloaded when the missing
    // file stops it.
    std::filesystem::remove(data.app.folders.backupFolder + "chords.dat");
    RestoreOutcome outcome = restoreConfiguration(data.app);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.reloaded, 3) << "scales, preferences and instruments come back";
    EXPECT_TRUE(outcome.needsRefresh());

    std::filesystem::remove_all(data.app.folders.backupFolder);
    // The folder's path ends in a slash, which is cut off to create a plain file of the same name.
    // With that in the way the backup folder cannot be made. Only the start of the message is
    // compared, as the rest gives the reason.
    writeFileBytes(data.app.folders.backupFolder.substr(0, data.app.folders.backupFolder.size() - 1), "");
    EXPECT_EQ(backupConfiguration(data.app).rfind("Backup Failed - ", 0), 0u);
}

TEST(BackupRestore, ACopiedFileThatCannotBeLoadedLeavesItsSetEmptyAndAsksForTheRefresh)
{
    DefaultData data;
    ASSERT_EQ(backupConfiguration(data.app), "");
    // Set in memory only, so the value would be lost if the preferences were reloaded.
    data.app.preferences.values.tuningNoteDelay = 777;
    // A damaged backup is copied back; its built-in default (945 bytes)
    // cannot be written in its place when no file may grow past 100 bytes.
    writeFileBytes(data.app.folders.backupFolder + "scales.dat", "damaged");
    RestoreOutcome outcome;
    {
        // The seven bytes of the damaged copy fit under the limit and the default does not, so the
        // copying succeeds and the replacement fails.
        FileSizeLimit full(100);
        outcome = restoreConfiguration(data.app);
    }
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.failure, "Restore Failed - File too large");
    // The copy counts as replaced although its loading failed, and that alone must be enough to
    // ask for a refresh.
    EXPECT_EQ(outcome.replaced, 1);
    EXPECT_EQ(outcome.reloaded, 0);
    EXPECT_TRUE(outcome.needsRefresh()) << "the scales the window points at are freed";
    EXPECT_EQ(data.app.scales.size(), 0);
    EXPECT_FALSE(data.app.scales.saveIfModified()) << "not loaded, so not saved over the copy";
    // The data sets after the failing one are untouched.
    EXPECT_EQ(data.app.preferences.values.tuningNoteDelay, 777);
    EXPECT_EQ(data.app.chords.size(), BuiltInChordCount);
}
