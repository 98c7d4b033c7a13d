/*
 * Pins down how the program finds its folders. The paths are built by adding text to one base
 * folder, and that base is the folder given, the parent of the program's own folder, or the user's
 * data folder. The last comes from two environment values, with the password database behind them.
 */
#include "config/Folders.h"
#include "support/TempDir.h"

#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <gtest/gtest.h>

TEST(Folders, PathsFollowTheBaseFolder)
{
    // The ".." stays in the path unresolved. Each folder ends in a slash so that a file name can
    // be added directly, and a base without one gains it.
    Folders f = Folders::fromBase("/opt/A/Bin/../");
    EXPECT_EQ(f.configFolder, "/opt/A/Bin/../Config/");
    EXPECT_EQ(f.configFolder + "keys.dat", "/opt/A/Bin/../Config/keys.dat");
    EXPECT_EQ(f.backupFolder, "/opt/A/Bin/../Config/Backup/");
    EXPECT_EQ(f.savedFolder, "/opt/A/Bin/../Saved/");
    EXPECT_EQ(f.imagesFolder, "/opt/A/Bin/../Images/");
    EXPECT_EQ(Folders::fromBase("/data").baseFolder, "/data/");
}

TEST(Folders, BaseFolderChoice)
{
    TempDir tree;
    std::filesystem::create_directories(tree.path() + "bin");
    std::string bin = tree.path() + "bin/";
    const std::string user = tree.path() + "data/Koramund";

    EXPECT_EQ(chooseBaseFolder(std::string("/given"), bin, user), "/given/");
    EXPECT_EQ(chooseBaseFolder(std::nullopt, bin, user), bin + "../") << "a build tree or portable copy";

    // This folder beside bin marks the program as installed, so the check for a portable copy has
    // to come before this line.
    std::filesystem::create_directories(tree.path() + "share/koramund");
    EXPECT_EQ(chooseBaseFolder(std::nullopt, bin, user), user + "/")
        << "an installed program writes to the user's folder";
    EXPECT_EQ(chooseBaseFolder(std::nullopt, "/nonexistent/bin/", user), user + "/");
}

// Without HOME the home folder is the user's entry in the password
// database, never the working folder; a relative XDG_DATA_HOME is ignored.
TEST(Folders, UserFolderFromTheEnvironmentsValues)
{
    const passwd* entry = ::getpwuid(::getuid());
    ASSERT_TRUE(entry && entry->pw_dir && entry->pw_dir[0] == '/');
    // Copies the folder out at once, because a later getpwuid call may reuse the entry's storage.
    // A home of "/" gets no second slash.
    const std::string own = std::string(entry->pw_dir) + (std::string(entry->pw_dir) == "/" ? "" : "/")
        + ".local/share/Koramund/";
    struct Case {
        const char* dataHome;
        const char* home;
        std::string folder;
    };
    for (const Case& c : {
             Case{"/x/data", "/home/player", "/x/data/Koramund/"},
             Case{"/x/data/", nullptr, "/x/data/Koramund/"},
             Case{"", "/home/player", "/home/player/.local/share/Koramund/"},
             Case{nullptr, "/home/player", "/home/player/.local/share/Koramund/"},
             Case{"relative/data", "/home/player", "/home/player/.local/share/Koramund/"},
             Case{nullptr, nullptr, own},
             Case{nullptr, "", own},
             Case{"relative/data", "relative/home", own},
         })
        EXPECT_EQ(userBaseFolder(c.dataHome, c.home), c.folder)
            << (c.dataHome ? c.dataHome : "unset") << " " << (c.home ? c.home : "unset");
}
