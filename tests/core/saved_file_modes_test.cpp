// What the programs' files may be read and written by: a new file gets the
// mode every new file of the user gets, 0666 without the umask's bits.
#include "core/CliRunner.h"
#include "sound/SoundFontEnv.h"
#include "support/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

mode_t modeOf(const std::filesystem::path& path)
{
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

} // namespace

TEST(SavedFileModes, DataFilesPicturesAndWaveFilesAreCreatedWithTheUmasksMode)
{
    SoundFontSetting soundFont(TestSoundFont);
    struct Case {
        const char* umask;
        mode_t mask;
    };
    for (const Case& c : {Case{"022", 022}, Case{"002", 002}, Case{"077", 077}}) {
        SCOPED_TRACE(testing::Message() << "umask " << c.umask);
        const mode_t mask = c.mask;
        TempDir dir;
        const CliRun run{dir.path(), "", std::string("umask ") + c.umask + ";"};
        // The first start in the folder writes every data file.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"render", "-o", dir.path() + "board.png"},
              std::vector<std::string>{"render", "-o", dir.path() + "board.jpg"},
              std::vector<std::string>{"play", "tuning", "--wav", dir.path() + "tuning.wav"}}) {
            const CliResult r = runCliWith(run, args);
            ASSERT_EQ(r.status, 0) << args.front() << ": " << r.err;
        }
        int files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
            if (!entry.is_regular_file())
                continue;
            ++files;
            EXPECT_EQ(modeOf(entry.path()), 0666 & ~mask) << entry.path();
        }
        EXPECT_GT(files, 3);
        for (const char* name : {"board.png", "board.jpg", "tuning.wav"})
            EXPECT_TRUE(std::filesystem::exists(dir.path() + name)) << name;
    }
}
