#include "config/Folders.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

TEST(Folders, PathsFollowTheBaseFolder)
{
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
    setenv("XDG_DATA_HOME", (tree.path() + "data").c_str(), 1);

    EXPECT_EQ(chooseBaseFolder(std::string("/given"), bin), "/given/");
    EXPECT_EQ(chooseBaseFolder(std::nullopt, bin), bin + "../") << "a build tree or portable copy";

    std::filesystem::create_directories(tree.path() + "share/koramund");
    EXPECT_EQ(chooseBaseFolder(std::nullopt, bin), tree.path() + "data/Koramund/")
        << "an installed program writes to the user's folder";

    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(chooseBaseFolder(std::nullopt, "/nonexistent/bin/"), "/home/player/.local/share/Koramund/");
}
