/*
 * Checks on a real file system how whole files are read, replaced and cleaned up after. Tests lay
 * out files, links, FIFOs or sockets in a scratch folder, call a function and then look at
 * contents, file kinds, modes and the folder listing, where a forgotten temporary would show.
 * Reading reports failure through an empty result and errno, while the writing and checking calls
 * return 0 or an errno value. replaceFile puts a regular file in place of a link to something
 * else, whereas writeChosenFile sends the bytes into the FIFO or socket it is given. Tests needing
 * a private tmpfs skip themselves when none can be mounted.
 */
#include "config/FileIo.h"
#include "support/FifoReader.h"
#include "support/NoUnnamedTemporaries.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The span only points into the text. A temporary string lasts until the end of the calling
// expression, so the result may be passed straight to a function but not kept.
std::span<const std::uint8_t> bytesOf(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A directory is listed in no set order, so the names are sorted to be comparable. Hidden names
// are included, which is how leftover temporaries come to light.
std::vector<std::string> entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps the permission bits and the three special bits and drops the file type. Links are
// followed, so this is the mode of the target.
mode_t modeOf(const std::string& path)
{
    // Zeroed so that a failed stat yields mode 0, which matches none of the expected modes.
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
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

    // Asserted first because the next line dereferences a second read of the same file.
    ASSERT_TRUE(readWholeFile(dir.path() + "small"));
    EXPECT_EQ(readWholeFile(dir.path() + "small")->size(), 3u);
    struct Case {
        const char* name;
        int error;
    };
    for (const Case& c : {Case{"folder", EINVAL}, Case{"zero", EINVAL}, Case{"huge", EFBIG}, Case{"missing", ENOENT}}) {
        // Cleared so that the error left by the previous case cannot pass for this one's.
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
    // Starts as true so that the last check fails if the read never finished and set it.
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
    // The first link is relative and counts from its own folder, the second is absolute, so both
    // ways of resolving a target are passed through in one save.
    fs::create_symlink(dir.path() + "near", dir.path() + "far");

    ASSERT_EQ(replaceFile(dir.path() + "far", bytesOf("new")), 0);
    EXPECT_TRUE(fs::is_symlink(dir.path() + "far"));
    EXPECT_TRUE(fs::is_symlink(dir.path() + "near"));
    EXPECT_EQ(readFileBytes(dir.path() + "real/deeper/file.dat"), "new");
    // Both folders are listed, since a temporary could be left beside the link as well as beside
    // the real file.
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"far", "near", "real"}));
    EXPECT_EQ(entries(dir.path() + "real/deeper"), std::vector<std::string>{"file.dat"});

    // A link to a file not written yet creates the file it names.
    fs::create_symlink("real/later.dat", dir.path() + "later");
    ASSERT_EQ(replaceFile(dir.path() + "later", bytesOf("first")), 0);
    EXPECT_TRUE(fs::is_symlink(dir.path() + "later"));
    EXPECT_EQ(readFileBytes(dir.path() + "real/later.dat"), "first");
}

// In the place of one of the program's own files anything but a file is
// damage, replaced by the file.
TEST(FileIo, ALinkToAnythingButAFileIsReplacedItself)
{
    TempDir dir;
    const std::string fifo = dir.path() + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dir.path() + "folder");
    // The first two targets are relative to the folder holding the link, the third is a device
    // outside it.
    for (const char* target : {"fifo", "folder", "/dev/null"}) {
        const std::string link = dir.path() + "link";
        // Removes the entry itself and not what it points to. In the first round there is nothing
        // to remove, which is no error.
        fs::remove(link);
        fs::create_symlink(target, link);
        ASSERT_EQ(replaceFile(link, bytesOf("data")), 0) << target;
        // symlink_status does not follow links, so a regular file here means the link itself was
        // replaced.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(link))) << target;
        EXPECT_EQ(readFileBytes(link), "data");
    }
    // What the links pointed to must be left as it was: still a FIFO, and a folder with nothing
    // written into it.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_empty(dir.path() + "folder"));
}

// A file the user chose is written as it is.
TEST(FileIo, AFifoASocketOrALinkToOneIsWrittenAsItIs)
{
    TempDir dir;
    const std::string fifo = dir.path() + "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink("fifo", dir.path() + "fifo-link");
    const std::string socketPath = dir.path() + "socket";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socketPath.c_str());
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // The socket has to be listening before the loop starts, or a connection made ahead of accept
    // would be refused.
    ASSERT_EQ(::listen(listening, 1), 0);

    for (const char* name : {"fifo", "fifo-link", "socket"}) {
        const std::string path = dir.path() + name;
        // The receiving end runs in its own thread because opening a FIFO for writing normally
        // waits for a reader.
        auto received = std::async(std::launch::async, [&] {
            // The reader opens the FIFO by its own name even in the link case, so the data arrives
            // only if the write went through the link.
            const int fd = path.ends_with("socket") ? ::accept(listening, nullptr, nullptr) : ::open(fifo.c_str(), O_RDONLY);
            std::string text(16, '\0');
            std::size_t got = 0;
            // A pipe or socket may deliver the bytes in pieces, so reading goes on until the other
            // end is closed.
            for (ssize_t n; (n = ::read(fd, text.data() + got, text.size() - got)) > 0;)
                got += std::size_t(n);
            ::close(fd);
            return text.substr(0, got);
        });
        EXPECT_EQ(writeChosenFile(path, bytesOf("data")), 0) << name;
        // Waits for the reader to finish, so it also depends on the writer having closed its end.
        EXPECT_EQ(received.get(), "data") << name;
    }
    ::close(listening);
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(dir.path() + "fifo-link"));
    EXPECT_TRUE(fs::is_socket(socketPath));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"fifo", "fifo-link", "socket"}));
}

TEST(FileIo, AFolderOrALinkToOneIsNoFileToWrite)
{
    TempDir dir;
    fs::create_directory(dir.path() + "folder");
    fs::create_symlink("folder", dir.path() + "link");
    for (const char* name : {"folder", "link"}) {
        EXPECT_EQ(writeChosenFile(dir.path() + name, bytesOf("data")), EISDIR) << name;
        EXPECT_EQ(checkReplaceable(dir.path() + name), EISDIR) << name;
    }
    EXPECT_TRUE(fs::is_symlink(dir.path() + "link"));
    EXPECT_TRUE(fs::is_empty(dir.path() + "folder"));
}

TEST(FileIo, CheckReplaceableWritesNothing)
{
    TempDir dir;
    fs::create_directory(dir.path() + "folder");
    EXPECT_EQ(checkReplaceable(dir.path() + "new.wav"), 0);
    // The target's folder must already exist; the check reports ENOENT and does not create it.
    EXPECT_EQ(checkReplaceable(dir.path() + "missing/new.wav"), ENOENT);
    EXPECT_EQ(checkReplaceable(dir.path() + "folder"), EISDIR);
    // Neither the file asked about nor a trial file may remain after a successful check.
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"folder"});
}

TEST(FileIo, OnlyTheProgramsOwnStaleTemporariesGoWhileARunningWriteKeepsItsOwn)
{
    SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "no private mount namespace for a tmpfs";
    }
    // A stale name is a dot, the file's name, ".koramund-", exactly six letters or digits and
    // ".tmp". The names kept below mostly miss this by one detail each.
    const std::vector<std::string> stale = {".keys.dat.koramund-Ab3xY9.tmp", ".pic.png.koramund-000000.tmp"};
    const std::vector<std::string> kept = {
        "keys.dat",                        // the file itself
        "scales.dat.backup",               // the user's copies, named as
        "keys.dat.orig01",                 // the old temporaries were
        "pic.png.aY31LY",
        "wood1.jpg.custom",
        ".keys.dat.koramund-Ab3xY.tmp",    // five characters
        ".keys.dat.koramund-Ab3xY9a.tmp",  // seven characters
        ".keys.dat.koramund-Ab-xY9.tmp",   // not mkstemp's letters
        "keys.dat.koramund-Ab3xY9.tmp",    // not hidden
        ".keys.dat.koramund-Ab3xY9.temp",  // another suffix
        ".keys.dat.koramund-Locked.tmp",   // a write in progress holds its lock
    };
    for (const std::string& name : stale)
        writeFileBytes(disk.path() + name, "x");
    for (const std::string& name : kept)
        writeFileBytes(disk.path() + name, "x");
    // The name fits the pattern in full, but a folder is not a temporary file and has to stay.
    fs::create_directory(disk.path() + ".chords.dat.koramund-FoLder.tmp");
    // flock belongs to the open file, not the process, so this lock holds off the cleanup although
    // both run in the same program.
    const int running = ::open((disk.path() + ".keys.dat.koramund-Locked.tmp").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(running, LOCK_EX), 0);

    std::vector<std::string> expected = kept;
    expected.push_back(".chords.dat.koramund-FoLder.tmp");
    std::sort(expected.begin(), expected.end());
    removeStaleTemporaries(disk.path());
    EXPECT_EQ(disk.fileNames(), expected);

    // A write into the folder clears it the same way.
    for (const std::string& name : stale)
        writeFileBytes(disk.path() + name, "x");
    // keys.dat is already among the kept names, so replacing it leaves the expected list
    // unchanged. The lock is still held at this point.
    ASSERT_EQ(replaceFile(disk.path() + "keys.dat", bytesOf("new")), 0);
    EXPECT_EQ(disk.fileNames(), expected);
    ::close(running);
}

// Every way of writing a regular file leaves nothing but the file, keeps
// the mode (and as root the owner and group) of the file it replaces, and
// writes every hard link of it: with unnamed temporaries and, on a file
// system without them, through the hidden name.
class RegularFileWrite : public testing::TestWithParam<bool> {};

TEST_P(RegularFileWrite, LeavesTheFileAloneWithItsModeOwnerAndLinks)
{
    SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "no private mount namespace for a tmpfs";
    }
    if (GetParam()) {
        ASSERT_TRUE(refuseUnnamedTemporaries());
    }
    const std::string path = disk.path() + "pic.png";
    // The mask is fixed so that the mode of a new file can be foretold: 0666 without 022 is 0644.
    // It is put back at once, as it applies to the whole process.
    const mode_t mask = ::umask(022);
    ASSERT_EQ(replaceFile(path, bytesOf("first")), 0);
    ::umask(mask);
    EXPECT_EQ(modeOf(path), 0644u);

    // 0600 differs from what the mask would give, so finding it after the next write proves it was
    // taken from the old file.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    const bool root = ::geteuid() == 0;
    // Giving a file to another owner needs root, so ownership is tested only then.
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 1234, 4321), 0);
    }
    ASSERT_EQ(replaceFile(path, bytesOf("second")), 0);
    EXPECT_EQ(readFileBytes(path), "second");
    EXPECT_EQ(modeOf(path), 0600u);
    if (root) {
        struct stat status;
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, 1234u);
        EXPECT_EQ(status.st_gid, 4321u);
    }
    EXPECT_EQ(disk.fileNames(), std::vector<std::string>{"pic.png"});

    const std::string other = disk.path() + "same.png";
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    ASSERT_EQ(replaceFile(other, bytesOf("third, longer")), 0);
    // The second text is shorter than the first, so bytes left over from "third, longer" would
    // show.
    ASSERT_EQ(replaceFile(other, bytesOf("fourth")), 0);
    // Written through one name and read through the other. A plain rename over the name would
    // leave this one with the old contents and a link count of 1.
    EXPECT_EQ(readFileBytes(path), "fourth");
    EXPECT_EQ(fs::hard_link_count(path), 2u);
    EXPECT_EQ(disk.fileNames(), (std::vector<std::string>{"pic.png", "same.png"}));
}

INSTANTIATE_TEST_SUITE_P(FileIo, RegularFileWrite, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             // The parameter says whether unnamed temporaries are refused, so true
                             // gives the name beginning with "Without".
                             return info.param ? "WithoutUnnamedTemporaries" : "WithUnnamedTemporaries";
                         });
