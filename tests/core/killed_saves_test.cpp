// A save killed at any point leaves each data file as it was or as the save
// wrote it, whole, and no other file that outlives the next save: 500
// saves of the display settings and the preferences, as the window makes
// them, each killed after a random delay, on a real file system.
#include "core/DefaultData.h"
#include "config/TemporaryName.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The bytes a save of set writes, written into another folder.
std::string savedBytes(DataFile& set, const std::string& scratch)
{
    const std::string folder = set.configFolder();
    set.setConfigFolder(scratch);
    EXPECT_TRUE(set.save());
    set.setConfigFolder(folder);
    return readFileBytes(scratch + set.fileName());
}

} // namespace

TEST(KilledSaves, LeaveEachFileOldOrNewAndNothingTheNextSaveKeeps)
{
    SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "no private mount namespace for a tmpfs";
    }
    FretboardApp app;
    ScriptedPrompt prompt;
    ASSERT_TRUE(app.start(Folders::fromBase(disk.path() + "base/"), prompt));
    const std::string config = app.folders.configFolder;
    const std::string scratch = disk.path() + "scratch/";
    std::filesystem::create_directory(scratch);
    const std::vector<std::string> names = [&] {
        std::vector<std::string> all;
        for (const auto& entry : std::filesystem::directory_iterator(config))
            all.push_back(entry.path().filename().string());
        return all;
    }();

    // How long a save takes from the fork to its end: the kills fall
    // anywhere in it and a little after.
    const auto started = std::chrono::steady_clock::now();
    if (const pid_t child = ::fork(); child == 0) {
        _exit(app.preferences.save() && app.display.save() ? 0 : 1);
    } else {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
    }
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    std::mt19937 random(20261219);
    int untouched = 0, written = 0, leftovers = 0;
    for (int i = 0; i < 500; ++i) {
        const std::string oldDisplay = readFileBytes(app.display.filePath());
        const std::string oldPreferences = readFileBytes(app.preferences.filePath());
        app.display.values.wood = 1 + i % 3;
        app.preferences.values.tuningNoteDelay = 100 + i;
        const std::string newDisplay = savedBytes(app.display, scratch);
        const std::string newPreferences = savedBytes(app.preferences, scratch);

        const pid_t child = ::fork();
        if (child == 0) {
            const bool saved = app.preferences.save() && app.display.save();
            _exit(saved ? 0 : 1);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (span.count() * 3 / 2 + 1)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
        }

        const std::string display = readFileBytes(app.display.filePath());
        const std::string preferences = readFileBytes(app.preferences.filePath());
        ASSERT_TRUE(display == oldDisplay || display == newDisplay) << "display.dat after kill " << i;
        ASSERT_TRUE(preferences == oldPreferences || preferences == newPreferences) << "preferences.dat after kill " << i;
        (display == oldDisplay && preferences == oldPreferences ? untouched : written) += 1;
        for (const auto& entry : std::filesystem::directory_iterator(config)) {
            const std::string name = entry.path().filename().string();
            if (isTemporaryName(name))
                ++leftovers;
            else
                ASSERT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        }
    }
    // The next save clears what the kills left.
    ASSERT_TRUE(app.keys.save());
    for (const auto& entry : std::filesystem::directory_iterator(config))
        EXPECT_FALSE(isTemporaryName(entry.path().filename().string())) << entry.path();
    std::printf("500 saves killed within %lld us x 1.5: %d left both files as they were, %d wrote one or both; %d hidden temporaries "
                "seen, all gone after the next save\n",
                static_cast<long long>(span.count()), untouched, written, leftovers);
}
