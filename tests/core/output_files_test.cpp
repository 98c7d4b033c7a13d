// What the command line's writes leave of the user's files: only the file
// it was asked to write, changed; a device, FIFO or link written as it is;
// the mode and the hard links of a replaced file kept; nothing of the
// user's taken for a temporary. On a real file system of the test's own.
#include "core/CliRunner.h"
#include "support/PrivateDev.h"
#include "support/SmallDisk.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sorted because a directory iterator gives no fixed order. Hidden names are listed too, so a
// leftover temporary would show up in a comparison.
std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Uses lstat so that a link leading to a device does not count as one; a path that cannot be
// examined gives false.
bool isCharacterDevice(const char* path)
{
    struct stat status;
    return ::lstat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

} // namespace

TEST(OutputFiles, AnyStartKeepsTheUsersFilesNamedLikeTemporaries)
{
    SmallDisk disk;
    // The skip has to stand in the test body, since GTEST_SKIP returns only from the function it
    // is written in.
    if (!disk.mounted()) {
        GTEST_SKIP() << "no private mount namespace for a tmpfs";
    }
    const std::string base = disk.path() + "base/";
    for (const char* folder : {"Config/Backup", "Images", "Saved"})
        fs::create_directories(base + folder);
    // These names resemble backups and temporaries but lack the full pattern of the program's own:
    // a leading dot, the target's name, a tag and the .tmp ending. A start that cleaned up by a
    // looser pattern would delete them.
    const std::vector<std::string> users = {"Config/scales.dat.backup", "Config/chords.dat.before",
                                            "Config/keys.dat.orig01", "Saved/holiday.jpg.backup",
                                            "Images/wood1.jpg.custom"};
    for (const std::string& name : users)
        writeFileBytes(base + name, "mine");
    // This one has the whole pattern and belongs to Config/scales.dat, so the start must remove
    // it. It shows that the cleanup did run, and that the user's files were not kept merely
    // because nothing was cleaned.
    writeFileBytes(base + "Config/.scales.dat.koramund-a1B2c3.tmp", "left by a kill");

    const CliResult r = runCli(base, {"keys"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& name : users)
        EXPECT_EQ(readFileBytes(base + name), "mine") << name;
    EXPECT_FALSE(fs::exists(base + "Config/.scales.dat.koramund-a1B2c3.tmp"));
}

TEST(OutputFiles, ARenderLeavesOnlyThePictureAndClearsWhatAKilledOneLeft)
{
    SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "no private mount namespace for a tmpfs";
    }
    // The output folder is kept apart from the base folder, so that the listing at the end holds
    // nothing the start itself creates.
    const std::string out = disk.path() + "out/";
    fs::create_directory(out);
    // Both names carry the same six characters after the picture's name, so those alone cannot
    // decide what is removed. Only the hidden one with the .tmp ending goes.
    writeFileBytes(out + "pic.png.aY31LY", "the user's");
    writeFileBytes(out + ".pic.png.koramund-aY31LY.tmp", "left by a kill");
    const CliResult r = runCli(disk.path() + "base/", {"render", "-o", out + "pic.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(namesIn(out), (std::vector<std::string>{"pic.png", "pic.png.aY31LY"}));
}

TEST(OutputFiles, AReplacedPictureKeepsItsModeAndEveryHardLink)
{
    SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "no private mount namespace for a tmpfs";
    }
    const std::string base = disk.path() + "base/";
    const std::string pic = disk.path() + "pic.png";
    const std::string link = disk.path() + "link.png";
    ASSERT_EQ(runCli(base, {"render", "-o", pic}).status, 0);
    // The mode is narrowed after the first render because only a picture that already exists has a
    // mode to keep. A replacement created with default permissions would usually be readable by
    // others again.
    ASSERT_EQ(::chmod(pic.c_str(), 0600), 0);
    ASSERT_EQ(runCli(base, {"render", "--key", "D", "-o", pic}).status, 0);
    struct stat status;
    ASSERT_EQ(::stat(pic.c_str(), &status), 0);
    // The mask drops the file type bits from st_mode and keeps the permission bits along with
    // set-user-ID, set-group-ID and sticky.
    EXPECT_EQ(status.st_mode & 07777, 0600u);

    ASSERT_EQ(::link(pic.c_str(), link.c_str()), 0);
    const std::string before = readFileBytes(pic);
    // Rendering through the second name must change the contents seen through the first. Renaming
    // a new file over link.png would leave pic.png with the old picture and a link count of 1. The
    // comparison with the earlier bytes matters, as two unchanged names would also be equal.
    ASSERT_EQ(runCli(base, {"render", "--key", "E", "-o", link}).status, 0);
    EXPECT_NE(readFileBytes(pic), before);
    EXPECT_EQ(readFileBytes(pic), readFileBytes(link));
    EXPECT_EQ(fs::hard_link_count(pic), 2u);
}

TEST(OutputFiles, ADashWritesToStandardOutput)
{
    TempDir dir;
    const CliResult picture = runCli(dir.path(), {"render", "-o", "-"});
    ASSERT_EQ(picture.status, 0) << picture.err;
    // A JPEG stream starts with these three bytes, so nothing else may be printed ahead of the
    // picture.
    EXPECT_EQ(picture.out.substr(0, 3), "\xFF\xD8\xFF");
    const CliResult log = runCli(dir.path(), {"play", "tuning", "--midi-log", "-"});
    ASSERT_EQ(log.status, 0) << log.err;
    // 90 is the hexadecimal MIDI status for a note-on on the first channel, so finding it means
    // that notes reached the log.
    EXPECT_NE(log.out.find(" 90 "), std::string::npos) << log.out;
    // A dash taken for a file name would have left a file called "-" in the working directory.
    EXPECT_FALSE(fs::exists("-"));
}

TEST(OutputFiles, DevicesAndTheirLinksAreWrittenAsTheyAre)
{
    PrivateDev dev;
    if (!dev.ready()) {
        GTEST_SKIP() << dev.whyNot();
    }
    TempDir dir;
    const std::string base = dir.path() + "base/";
    // The picture's name tells its format: links to the devices carry one.
    const std::string null = dir.path() + "null.png";
    const std::string full = dir.path() + "full.png";
    fs::create_symlink("/dev/null", null);
    fs::create_symlink("/dev/full", full);
    EXPECT_EQ(runCli(base, {"play", "tuning", "--midi-log", "/dev/null"}).status, 0);
    EXPECT_EQ(runCli(base, {"render", "-o", null}).status, 0);
    // A write that put a new file in place of its target would turn the device into a regular
    // file, or the link into a picture, and still exit with 0. Hence the type of both is checked
    // after the runs.
    EXPECT_TRUE(isCharacterDevice("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(null));

    struct Case {
        std::vector<std::string> args;
        std::string path;
    };
    // Writes to /dev/full fail with "no space", which tests the error path without filling a disk.
    // The message must name the path as given, so the second case expects the link and not the
    // device behind it.
    for (const Case& c : {Case{{"play", "tuning", "--midi-log", "/dev/full"}, "/dev/full"},
                          Case{{"render", "-o", full}, full}}) {
        const CliResult r = runCli(base, c.args);
        EXPECT_EQ(r.status, 1) << c.path;
        EXPECT_EQ(r.err, "koramund-cli: cannot write " + c.path + ": No space left on device\n");
    }
    EXPECT_TRUE(isCharacterDevice("/dev/full"));
    EXPECT_TRUE(fs::is_symlink(full));

    // Standard output is a pipe here.
    const CliResult log = runCli(base, {"play", "tuning", "--midi-log", "/dev/stdout"});
    EXPECT_EQ(log.status, 0) << log.err;
    EXPECT_NE(log.out.find(" 90 "), std::string::npos) << log.out;
    EXPECT_TRUE(fs::is_symlink("/dev/stdout"));
}

// A start that cannot set up its base folder says why, in one line.
TEST(OutputFiles, AStartThatCannotWriteItsFilesNamesTheCause)
{
    SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "no private mount namespace for a tmpfs";
    }
    writeFileBytes(disk.path() + "file", "");
    // Linux file systems commonly allow 255 bytes in one name, so 256 is the shortest that fails.
    const std::string longName(256, 'n');
    struct Case {
        std::string base;
        std::string message;
    };
    const Case cases[] = {
        {disk.path() + "file", "Cannot use " + disk.path() + "file/ as the base folder: it is not a folder"},
        {disk.path() + longName, "Configuration file error in " + disk.path() + longName
                                     + "/Config/scales.dat: File name too long"},
    };
    for (const Case& c : cases) {
        const CliResult r = runCli(c.base, {"keys"});
        EXPECT_EQ(r.status, 1) << c.base;
        // Comparing the whole error text also proves that nothing is printed before or after the
        // one line.
        EXPECT_EQ(r.err, "koramund-cli: " + c.message + "\n");
    }
    // The folders are made before the disk is filled, so that the start gets as far as writing
    // scales.dat and fails there. This case comes last because the disk has no room afterwards.
    fs::create_directories(disk.path() + "full/Config");
    disk.fill();
    const CliResult full = runCli(disk.path() + "full", {"keys"});
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "koramund-cli: Configuration file error in " + disk.path()
                            + "full/Config/scales.dat: No space left on device\n");
}
