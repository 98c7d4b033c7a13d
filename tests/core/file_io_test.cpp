#include "config/FileIo.h"
#include "support/FifoReader.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::span<const std::uint8_t> bytesOf(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::vector<std::string> entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(FileIo, ReadsOnlyRegularFilesUpToTheLimit)
{
    TempDir dir;
    writeFileBytes(dir.path() + "small", "abc");
    fs::create_directory(dir.path() + "folder");
    fs::create_symlink("/dev/zero", dir.path() + "zero");
    // Sparse: one byte over the limit costs no disk space.
    writeFileBytes(dir.path() + "huge", "");
    fs::resize_file(dir.path() + "huge", MaxReadBytes + 1);

    ASSERT_TRUE(readWholeFile(dir.path() + "small"));
    EXPECT_EQ(readWholeFile(dir.path() + "small")->size(), 3u);
    struct Case {
        const char* name;
        int error;
    };
    for (const Case& c : {Case{"folder", EINVAL}, Case{"zero", EINVAL}, Case{"huge", EFBIG}, Case{"missing", ENOENT}}) {
        errno = 0;
        EXPECT_FALSE(readWholeFile(dir.path() + c.name)) << c.name;
        EXPECT_EQ(errno, c.error) << c.name;
    }
}

TEST(FileIo, AFifoIsRefusedWithoutWaitingForAWriter)
{
    TempDir dir;
    const std::string fifo = dir.path() + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    bool read = true;
    EXPECT_TRUE(returnsWithoutAWriter(fifo, [&] { read = readWholeFile(fifo).has_value(); }));
    EXPECT_FALSE(read);
}

TEST(FileIo, SavingThroughALinkReplacesItsTarget)
{
    TempDir dir;
    fs::create_directories(dir.path() + "real/deeper");
    writeFileBytes(dir.path() + "real/deeper/file.dat", "old");
    // A chain of two links, the first one relative.
    fs::create_symlink("real/deeper/file.dat", dir.path() + "near");
    fs::create_symlink(dir.path() + "near", dir.path() + "far");

    ASSERT_EQ(replaceFile(dir.path() + "far", bytesOf("new")), 0);
    EXPECT_TRUE(fs::is_symlink(dir.path() + "far"));
    EXPECT_TRUE(fs::is_symlink(dir.path() + "near"));
    EXPECT_EQ(readFileBytes(dir.path() + "real/deeper/file.dat"), "new");
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"far", "near", "real"}));
    EXPECT_EQ(entries(dir.path() + "real/deeper"), std::vector<std::string>{"file.dat"});

    // A link to a file not written yet creates the file it names.
    fs::create_symlink("real/later.dat", dir.path() + "later");
    ASSERT_EQ(replaceFile(dir.path() + "later", bytesOf("first")), 0);
    EXPECT_TRUE(fs::is_symlink(dir.path() + "later"));
    EXPECT_EQ(readFileBytes(dir.path() + "real/later.dat"), "first");
}

TEST(FileIo, ALinkToAnythingButAFileIsReplacedItself)
{
    TempDir dir;
    const std::string fifo = dir.path() + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.path() + "folder");
    for (const char* target : {"fifo", "folder", "/dev/null"}) {
        const std::string link = dir.path() + "link";
        fs::remove(link);
        fs::create_symlink(target, link);
        ASSERT_EQ(replaceFile(link, bytesOf("data")), 0) << target;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link))) << target;
        EXPECT_EQ(readFileBytes(link), "data");
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_empty(dir.path() + "folder"));
}

TEST(FileIo, CheckReplaceableWritesNothing)
{
    TempDir dir;
    fs::create_directory(dir.path() + "folder");
    EXPECT_EQ(checkReplaceable(dir.path() + "new.wav"), 0);
    EXPECT_EQ(checkReplaceable(dir.path() + "missing/new.wav"), ENOENT);
    EXPECT_EQ(checkReplaceable(dir.path() + "folder"), EISDIR);
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"folder"});
}

TEST(FileIo, StaleTemporariesOfAcceptedNamesGoWhileARunningSaveKeepsItsOwn)
{
    TempDir dir;
    const std::vector<std::string> stale = {"keys.dat.Ab3xY9", "keys.dat.000000", "scales.dat.zzzzzz"};
    const std::vector<std::string> kept = {
        "keys.dat",          // the file itself
        "keys.dat.Ab3xY",    // five characters
        "keys.dat.Ab3xY9a",  // seven characters
        "keys.dat.Ab-xY9",   // not mkstemp's letters
        "notes.txt.Ab3xY9",  // a name the program does not save
        "keys.dat.Locked",   // a save in progress holds its lock
    };
    for (const std::string& name : stale)
        writeFileBytes(dir.path() + name, "x");
    for (const std::string& name : kept)
        writeFileBytes(dir.path() + name, "x");
    fs::create_directory(dir.path() + "chords.dat.FoLder");
    const int running = ::open((dir.path() + "keys.dat.Locked").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    removeStaleTemporaries(dir.path(), [](std::string_view name) { return name.ends_with(".dat"); });
    ::close(running);

    std::vector<std::string> expected = kept;
    expected.push_back("chords.dat.FoLder");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(dir.path()), expected);
}
