/*
 * Checks the program's commands from outside, by the text they print, their exit status and the
 * libraries they load. Each test starts on an empty temporary folder, which the first command
 * fills with the default data, so the expected texts rest on the built-in lists. Runs within one
 * test share that folder, and some checks depend on this: they show that an option given to one
 * run does not affect the next.
 */
#include "CliRunner.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

TEST(Cli, ListingsAfterAFreshStart)
{
    TempDir dir;
    CliResult keys = runCli(dir.path(), {"keys"});
    EXPECT_EQ(keys.status, 0);
    // The first 26 characters are the two lines of 12 and 13 characters and the newline between
    // them.
    EXPECT_EQ(keys.out.substr(0, 26), "A / Gx / Bbb\nA# / Bb / Cbb");
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "Config/keys.dat"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "Images/wood1.jpg"));

    CliResult scales = runCli(dir.path(), {"scales"});
    EXPECT_EQ(scales.out.substr(0, 12), "Major\nMinor\n");
    // The newlines on both sides make this match a whole line and not part of a longer name.
    EXPECT_NE(scales.out.find("\nLocrian (Mode)\n"), std::string::npos);

    CliResult chords = runCli(dir.path(), {"chords"});
    EXPECT_EQ(chords.out.rfind("Major (M)\nMinor (m)\nAugmented (Aug)\n", 0), 0u) << chords.out;

    CliResult instruments = runCli(dir.path(), {"instruments"});
    EXPECT_EQ(instruments.out.rfind(
                  "Guitar (6 String)\n  Standard (E-A-D-G-B-E)\n  Open A (E-A-E-A-C#-E)\n", 0),
              0u)
        << instruments.out;
    EXPECT_NE(instruments.out.find("Mandolin (4 String)\n  Standard (G-D-A-E)\n"), std::string::npos);
}

TEST(Cli, SpellAcceptsAnyWrittenKeyName)
{
    TempDir dir;
    struct Case {
        std::initializer_list<std::string> args;
        const char* out;
    };
    // With automatic naming on, the key is respelled whatever name was typed: A# gives the same
    // notes as Bb, and Db Minor comes out from C#. With it off, F Major shows A# where Bb would
    // stand.
    const Case cases[] = {
        {{"spell", "--key", "Bb", "--scale", "Major", "--auto-naming", "on"}, "Bb C D Eb F G A\n"},
        {{"spell", "--key", "A#", "--scale", "Major", "--auto-naming", "on"}, "Bb C D Eb F G A\n"},
        {{"spell", "--key", "F", "--scale", "Major", "--auto-naming", "off"}, "F G A A# C D E\n"},
        // The stored preference (on in a new base folder) decides.
        {{"spell", "--key", "F", "--scale", "Major"}, "F G A Bb C D E\n"},
        {{"spell", "--key", "D", "--scale", "Harmonic Minor"}, "D E F G A Bb C#\n"},
        {{"spell", "--key", "Cbb", "--scale", "Pentatonic Minor", "--auto-naming", "on"},
         "Bb Db Eb F Ab\n"},
        {{"spell", "--key", "Db", "--scale", "Minor", "--auto-naming", "on"},
         "C# D# E F# G# A B\n"},
    };
    // All rows run in the same base folder and their order matters: the row without --auto-naming
    // follows one that turned it off, and still gets Bb.
    for (const Case& c : cases) {
        CliResult r = runCli(dir.path(), c.args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

TEST(Cli, ChordsInAKeyListTheirSpelledNotes)
{
    TempDir dir;
    CliResult on = runCli(dir.path(), {"chords", "--key", "A#", "--auto-naming", "on"});
    EXPECT_EQ(on.status, 0) << on.err;
    EXPECT_EQ(on.out.rfind("Major (M): Bb D F\nMinor (m): Bb Db F\nAugmented (Aug): Bb D F#\n", 0), 0u) << on.out;
    EXPECT_NE(on.out.find("\n7th (7): Bb D F Ab\n"), std::string::npos) << on.out;

    // Turns naming off for this one run, which spells the seventh of C as A#. The run further down
    // uses the same folder to see whether that choice was kept.
    CliResult off = runCli(dir.path(), {"chords", "--key", "C", "--auto-naming", "off"});
    EXPECT_NE(off.out.find("\n7th (7): C E G A#\n"), std::string::npos) << off.out;
    EXPECT_EQ(readFileBytes(dir.path() + "Config/preferences.dat").size(), 69u);
    // Gives no --auto-naming, so the stored preference decides. Equal output to the first run
    // means it is still on.
    CliResult stored = runCli(dir.path(), {"chords", "--key", "A#"});
    EXPECT_EQ(stored.out, on.out) << "--auto-naming off is not saved";
}

TEST(Cli, UnknownNamesAndOptionsExitWithStatus2)
{
    TempDir dir;
    struct Case {
        std::initializer_list<std::string> args;
        const char* mentions;
    };
    // The second member is the word the error message has to name: the wrong value itself, or the
    // option or command that is not known.
    const Case cases[] = {
        {{"spell", "--key", "H", "--scale", "Major"}, "H"},
        {{"spell", "--key", "C", "--scale", "Ionic"}, "Ionic"},
        {{"spell", "--key", "C", "--scale", "Major", "--colour", "red"}, "--colour"},
        {{"spell", "--key", "C", "--scale", "Major", "--auto-naming", "maybe"}, "maybe"},
        {{"chords", "--key", "C", "--auto-naming", "yes"}, "yes"},
        {{"chords", "--key", "H"}, "H"},
        {{"keys", "--verbose"}, "--verbose"},
        {{"frobnicate"}, "frobnicate"},
    };
    for (const Case& c : cases) {
        CliResult r = runCli(dir.path(), c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        // Exactly one newline means a single finished line, with no usage text after it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(Cli, StartupFailureExitsWithStatus1)
{
    TempDir dir;
    // An ordinary file called Config stands where the folder is needed. It must be written before
    // the first run, which would otherwise create the folder.
    writeFileBytes(dir.path() + "Config", "");
    CliResult r = runCli(dir.path(), {"keys"});
    EXPECT_EQ(r.status, 1);
    // The arguments are correct here, so the status is 1 and not 2. The message names the first
    // data file the start tried to use.
    EXPECT_EQ(r.err, "koramund-cli: Configuration file error in " + dir.path() + "Config/scales.dat: " + dir.path()
                         + "Config is not a folder\n");
}

// The commands that draw nothing start without Qt and the sound libraries;
// drawing loads its module, and the module's libraries, only then.
TEST(Cli, OnlyTheDrawingAndSoundingCommandsLoadTheirLibraries)
{
    TempDir dir;
    // LD_DEBUG=libs makes the dynamic loader of glibc write the libraries it searches for and
    // initialises to standard error, so err holds the loader's log.
    const auto loaded = [&](const std::vector<std::string>& args) {
        return runCliWith({dir.path(), "", "env LD_DEBUG=libs"}, args).err;
    };
    // The final hyphen in "koramund-cli-" matches the command modules, such as
    // koramund-cli-render, but not the program's own name.
    const char* heavy[] = {"libQt6", "libfluidsynth", "librtmidi", "libasound", "koramund-cli-"};
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"keys"}, {"instruments"}, {"spell", "--key", "C", "--scale", "Major"},
             {"search", "--chords", "--notes", "C,E,G"}, {"--help"}}) {
        const std::string log = loaded(args);
        // Proves that the loader did write a log. Without this, the checks for absent names would
        // pass on empty text.
        EXPECT_NE(log.find("calling init"), std::string::npos) << args.front();
        for (const char* library : heavy)
            EXPECT_EQ(log.find(library), std::string::npos) << args.front() << " loads " << library;
    }
    // Drawing must bring in its module and Qt, yet still not the synthesizer, which belongs to
    // sounding.
    const std::string render = loaded({"render", "-o", dir.path() + "board.png"});
    EXPECT_NE(render.find("koramund-cli-render.so"), std::string::npos);
    EXPECT_NE(render.find("libQt6Gui"), std::string::npos);
    EXPECT_EQ(render.find("libfluidsynth"), std::string::npos);
}

TEST(Cli, AMissingCommandModuleIsReportedWithStatus1)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path() + "bin");
    const std::string program = dir.path() + "bin/koramund-cli";
    // Copies the program alone, without the module folder, so loading the render module has to
    // fail.
    std::filesystem::copy_file(std::getenv("KORAMUND_CLI"), program);
    CliResult r = runCliWith({dir.path() + "base", program}, {"render", "-o", dir.path() + "board.png"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Checks the beginning only, as the reason after the colon comes from the system and may vary.
    EXPECT_EQ(r.err.rfind("koramund-cli: cannot load koramund-cli-render: ", 0), 0u) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "board.png"));
    EXPECT_EQ(runCliWith({dir.path() + "base", program}, {"keys"}).status, 0); // the others run without it
}
