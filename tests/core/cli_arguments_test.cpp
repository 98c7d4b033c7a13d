/*
 * Runs the command-line program as a separate process and checks how it treats its arguments, its
 * output stream and its data files. The tests compare exit status, standard output and standard
 * error, and often the files left behind: status 2 stands for a usage error, 1 for a failure while
 * running. Cases about the default base folder use a private copy of the program, so that stray
 * files show up in a listing of its folder. Cases about playing go through a base folder with
 * minimal preferences and compare the logged MIDI messages. The remaining tests work in a fresh
 * temporary base folder.
 */
#include "CliRunner.h"
#include "config/DisplaySettings.h"
#include "config/LoadableModule.h"
#include "config/PreferenceSettings.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string joined(const std::vector<std::string>& args)
{
    std::string text;
    for (const std::string& a : args)
        text += a + " ";
    return text;
}

// Splits at line ends. A closing newline adds no empty last entry, and empty text gives an empty
// list.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> list;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        list.push_back(line);
    return list;
}

// Counts newline characters, so a last line without one is not counted. A result of 1 for an error
// message also means that the message is properly ended.
int lineCount(const std::string& text)
{
    return int(std::count(text.begin(), text.end(), '\n'));
}

// A copy of the program in a folder of its own, so that its usual base
// folder (beside it) is inside the test's folder, with a home there too.
struct PrivateProgram {
    // Must stay declared before program, whose initialiser uses its path.
    TempDir dir;
    std::string program = dir.path() + "bin/koramund-cli";

    PrivateProgram()
    {
        fs::create_directories(dir.path() + "bin");
        fs::create_directories(dir.path() + "home");
        // KORAMUND_CLI has to be set in the environment to the path of the program under test.
        fs::copy_file(std::getenv("KORAMUND_CLI"), program);
        // With the modules where the copy looks for them.
        const std::string modules = moduleFolderOf(dir.path() + "bin/");
        // The folder must exist before the copy below, since its parent folders would not be
        // created by it.
        fs::create_directories(modules);
        // Without options, copy takes the files directly in the folder and does not descend into
        // subfolders.
        fs::copy(moduleFolderOf(fs::path(std::getenv("KORAMUND_CLI")).parent_path().string() + "/"), modules);
    }
    // Passes no base folder, so the program falls back on its usual one. HOME and XDG_DATA_HOME
    // point into the temporary folder, so that anything written there appears in entries() as
    // well.
    CliResult run(const std::vector<std::string>& args) const
    {
        return runCliWith({"", program, "env HOME=" + dir.path() + "home XDG_DATA_HOME=" + dir.path() + "home"},
                          args);
    }
    // Lists paths relative to the temporary folder. They are sorted because directory iteration
    // has no fixed order and the tests compare two listings directly. Names are all it sees: a
    // changed file of the same name goes unnoticed.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
            names.push_back(entry.path().string().substr(dir.path().size()));
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A started base folder whose preferences play at once.
struct QuickPlayBase {
    TempDir dir;
    QuickPlayBase()
    {
        // This first run creates the base folder with its data files, which the settings object
        // below then loads and changes.
        runCli(dir.path(), {"keys"});
        PreferenceSettings prefs;
        prefs.setConfigFolder(dir.path() + "Config/");
        prefs.load();
        // Goes through the whole parameter table, so every preference listed there drops to its
        // minimum, not just those that concern time.
        for (const PreferenceParameter& parameter : PreferenceParameters)
            prefs.values.*parameter.field = parameter.minimum;
        prefs.save();
    }
    // The Program Change and Note On messages of a play request, without
    // their times (a Note Off may come before or after the next Note On).
    std::vector<std::string> played(std::vector<std::string> args) const
    {
        const std::string log = dir.path() + "played.log";
        // The log option goes in front of the caller's arguments, so callers pass what follows
        // "play", beginning with what to play.
        args.insert(args.begin(), {"play", "--midi-log", log});
        CliResult r = runCli(dir.path(), args);
        EXPECT_EQ(r.status, 0) << joined(args) << r.err;
        std::vector<std::string> messages;
        for (const std::string& line : lines(readFileBytes(log))) {
            // Drops the time, which is the text before the first space. In a line without a space,
            // find gives npos, and npos + 1 wraps to 0, so the whole line is kept.
            const std::string message = line.substr(line.find(' ') + 1);
            // A message starts with its status byte in hexadecimal: 9 is the upper half of a Note
            // On and C that of a Program Change, whatever the channel in the lower half.
            if (message[0] == 'C' || message[0] == '9')
                messages.push_back(message);
        }
        // Two empty lists would compare equal and make the callers' comparisons pass without a
        // note having been played.
        EXPECT_FALSE(messages.empty()) << joined(args);
        return messages;
    }
};

} // namespace

TEST(CliArguments, AUsageErrorWritesNothingAnywhere)
{
    PrivateProgram cli;
    // Taken before the first run, so it holds the copied program, its modules and the empty home,
    // but no data files.
    const std::vector<std::string> before = cli.entries();
    // The rows cover options without a value, empty or repeated values, options that do not belong
    // to the command, missing required ones and values out of range. A repeated --base-dir counts
    // in both spellings, with a space and with "=". Cell 0:13 is one past column 12, the open
    // string.
    const std::vector<std::vector<std::string>> cases = {
        {"keys", "--base-dir"},
        {"--base-dir", "", "keys"},
        {"--base-dir", "a", "--base-dir", "b", "keys"},
        {"--base-dir=a", "keys", "--base-dir", "b"},
        {"--base-dir=", "keys"},
        {"keys", "extra"},
        {"frobnicate"},
        {"--verbose", "keys"},
        {"scales", "--key", "C"},
        {"chords", "--auto-naming", "maybe"},
        {"chords", "--key"},
        {"spell", "--key", "C"},
        {"spell", "--key", "C", "--key", "D", "--scale", "Major"},
        {"search", "--scales"},
        {"search", "--scales", "--notes", "C", "--midi-in", "notes.mid"},
        {"search", "--chords", "--notes", "C", "--weight", "half"},
        {"play"},
        {"play", "chord"},
        {"play", "tuning", "pluck"},
        {"play", "tuning", "--mode", "chord-search"},
        {"play", "tuning", "--select", "C"},
        {"play", "pluck", "--cells", "0:13"},
        {"play", "pluck", "--cells", "x"},
        {"render"},
        {"render", "-o", "a.gif"},
        {"render", "-o", "a.png", "--pdf", "a.pdf"},
        {"render", "-o", "a.png", "--width", "0"},
        {"render", "-o", "a.png", "--display", "wood"},
        {"render", "-o", "a.png", "--display", "nosuch=1"},
        {"render", "-o", "a.png", "--display", "wood=x"},
        {"render", "-o", "a.png", "--mode", "arpeggios"},
        {"render", "-o"},
    };
    for (const std::vector<std::string>& args : cases) {
        CliResult r = cli.run(args);
        EXPECT_EQ(r.status, 2) << joined(args);
        EXPECT_EQ(r.out, "") << joined(args);
        // rfind with position 0 can match at the very start only, so this tests for a prefix.
        EXPECT_EQ(r.err.rfind("koramund-cli: ", 0), 0u) << joined(args) << r.err;
        EXPECT_EQ(lineCount(r.err), 1) << joined(args) << r.err;
        // Checked after every run, so the first command that creates a file is the one named in
        // the failure.
        EXPECT_EQ(cli.entries(), before) << joined(args);
    }
}

TEST(CliArguments, EachCommandsHelpListsItsOptions)
{
    PrivateProgram cli;
    const std::vector<std::string> before = cli.entries();
    struct Case {
        const char* command;
        std::vector<std::string> options;
    };
    // The lists are what must appear. An option that the help shows beyond them does not fail the
    // test, so a new option needs a row entry here to be covered.
    const Case cases[] = {
        {"keys", {}},
        {"scales", {}},
        {"instruments", {}},
        {"chords", {"--key NAME", "--auto-naming on|off"}},
        {"spell", {"--key NAME", "--scale NAME", "--auto-naming on|off"}},
        {"search", {"--scales", "--chords", "--notes NOTE,...", "--midi-in FILE", "--weight N"}},
        {"play",
         {"--instrument NAME", "--tuning NAME", "--mode MODE", "--key NAME", "--scale NAME", "--chord NAME",
          "--cells S:C,...", "--midi-log FILE", "--wav FILE"}},
        {"render",
         {"-o FILE", "--pdf FILE", "--width W", "--height H", "--display FIELD=VALUE", "--auto-naming on|off",
          "--mode MODE", "--instrument NAME", "--tuning NAME", "--key NAME", "--scale NAME", "--chord NAME",
          "--cells S:C,...", "--select NOTE,..."}},
    };
    for (const Case& c : cases) {
        CliResult r = cli.run({c.command, "--help"});
        EXPECT_EQ(r.status, 0) << c.command;
        EXPECT_EQ(r.err, "");
        const std::vector<std::string> shown = lines(r.out);
        // Has to stop the test, because shown[0] is read next.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].rfind(std::string("usage: koramund-cli [--base-dir DIR] ") + c.command, 0), 0u)
            << shown[0];
        std::vector<std::string> options = c.options;
        // These two are expected for every command and are therefore not repeated in the table.
        options.push_back("--help");
        options.push_back("--base-dir DIR");
        for (const std::string& option : options) {
            const bool listed = std::any_of(shown.begin(), shown.end(), [&](const std::string& line) {
                // The two spaces after the option end the match, so "--key NAME" is not satisfied
                // by a longer entry that begins the same way.
                return line.rfind("  " + option + "  ", 0) == 0;
            });
            EXPECT_TRUE(listed) << c.command << " " << option << "\n" << r.out;
        }
    }
    EXPECT_EQ(cli.entries(), before) << "--help started the program";
}

TEST(CliArguments, RenderHelpGivesEveryDisplayFieldWithItsValuesAndDefault)
{
    PrivateProgram cli;
    CliResult r = cli.run({"render", "--help"});
    const DisplayRecord defaults;
    // Driven by the program's own table, so a field added to DisplayFields is checked without a
    // change here.
    for (const DisplayField& entry : DisplayFields) {
        const std::vector<std::string> shown = lines(r.out);
        auto line = std::find_if(shown.begin(), shown.end(), [&](const std::string& l) {
            // One space after the name is enough to end it, as the names are padded to a common
            // column.
            return l.rfind("  " + std::string(entry.name) + " ", 0) == 0;
        });
        // An assertion and not an expectation, since the lines below dereference the iterator.
        ASSERT_NE(line, shown.end()) << entry.name;
        EXPECT_NE(line->find(std::string(entry.values)), std::string::npos) << *line;
        EXPECT_NE(line->find("(default " + std::to_string(defaults.*entry.field) + ")"), std::string::npos)
            << *line;
    }
    // Values as written in the Display menu's table.
    EXPECT_NE(r.out.find("  inlays            1 off, 2 type 1, 3 type 2, 4 type 3 (default 2)\n"),
              std::string::npos)
        << r.out;
}

// Checks that text copied from a listing works as an argument, by running each command once with
// the listed form and once with the plain name and comparing the results.
TEST(CliArguments, NameOptionsTakeWhatTheListingsPrint)
{
    QuickPlayBase base;
    CliResult instruments = runCli(base.dir.path(), {"instruments"});
    ASSERT_EQ(instruments.status, 0);
    // Each instrument line and each tuning line under it, exactly as
    // printed (indented), plays as its bare name does.
    std::string instrumentLine, instrumentName;
    for (const std::string& line : lines(instruments.out)) {
        const std::size_t start = line.find_first_not_of(' ');
        // Strips the indent and the last bracketed part: in "  Standard (E-A-D-G-B-E)" the name
        // starts at 2 and " (" is at 10, which leaves the 8 characters "Standard". Searching from
        // the end keeps any earlier bracket in the name.
        const std::string bare = line.substr(start, line.rfind(" (") - start);
        // A line without an indent is an instrument. It comes before its tunings, so
        // instrumentLine and instrumentName are set by the time a tuning line needs them.
        if (line.rfind("  ", 0) != 0) {
            instrumentLine = line;
            instrumentName = bare;
            EXPECT_EQ(base.played({"tuning", "--instrument", line}), base.played({"tuning", "--instrument", bare}))
                << line;
            continue;
        }
        EXPECT_EQ(base.played({"tuning", "--instrument", instrumentLine, "--tuning", line}),
                  base.played({"tuning", "--instrument", instrumentName, "--tuning", bare}))
            << line;
    }

    // Keys by any name or by their listing; chords by name, listing or symbol.
    CliResult keys = runCli(base.dir.path(), {"keys"});
    for (const std::string& line : lines(keys.out)) {
        // The line "A / Gx / Bbb" gives "A". A key with a single name has no separator, and the
        // whole line is used.
        const std::string first = line.substr(0, line.find(" / "));
        EXPECT_EQ(runCli(base.dir.path(), {"spell", "--key", line, "--scale", "Major"}).out,
                  runCli(base.dir.path(), {"spell", "--key", first, "--scale", "Major"}).out)
            << line;
    }
    // The listed form of a key is also one entry of a comma-separated note list, spaces and
    // slashes included.
    EXPECT_EQ(runCli(base.dir.path(), {"search", "--chords", "--notes", "C / B# / Dbb,E,G"}).out,
              runCli(base.dir.path(), {"search", "--chords", "--notes", "C,E,G"}).out);
    const std::vector<std::string> chord = base.played({"tuning", "--mode", "chords", "--chord", "Minor"});
    EXPECT_EQ(base.played({"tuning", "--mode", "chords", "--chord", "Minor (m)"}), chord);
    EXPECT_EQ(base.played({"tuning", "--mode", "chords", "--chord", "m"}), chord);
    // Name and symbol must belong together and match in case: M is the symbol of Major, so "Minor
    // (M)" fails. A symbol in brackets without a name and a shortened name are refused too.
    for (const char* unknown : {"Minor (M)", "(m)", "Mino"}) {
        CliResult r = runCli(base.dir.path(), {"play", "tuning", "--chord", unknown});
        EXPECT_EQ(r.status, 2) << unknown;
        EXPECT_EQ(r.err, std::string("koramund-cli: unknown chord: ") + unknown + "\n");
    }
}

TEST(CliArguments, AFailedWriteToStandardOutputFails)
{
    TempDir dir;
    // Creates the data files first, so that in the runs below the output is the one thing that
    // fails.
    ASSERT_EQ(runCli(dir.path(), {"keys"}).status, 0);
    const std::vector<std::vector<std::string>> commands = {
        {"scales"},
        {"instruments"},
        {"spell", "--key", "C", "--scale", "Major"},
        {"search", "--chords", "--notes", "C,E,G"},
        {"render", "--help"},
    };
    struct Redirect {
        const char* shell;
        const char* reason;
    };
    // On Linux every write to /dev/full fails for lack of space, while ">&-" starts the program
    // with descriptor 1 closed. The two give different system messages, both passed on in the
    // error line.
    for (const Redirect redirect : {Redirect{">/dev/full", "No space left on device"},
                                    Redirect{">&-", "Bad file descriptor"}}) {
        for (const std::vector<std::string>& args : commands) {
            CliResult r = runCliWith({dir.path(), "", "", redirect.shell}, args);
            EXPECT_EQ(r.status, 1) << redirect.shell << " " << joined(args);
            EXPECT_EQ(r.err, std::string("koramund-cli: cannot write the output: ") + redirect.reason + "\n")
                << joined(args);
        }
    }
    // A closed stdout never lands in a file the program writes.
    const std::string keys = readFileBytes(dir.path() + "Config/keys.dat");
    // With scales.dat gone the next run has to write it again. A newly opened file gets the lowest
    // free descriptor, which would be 1 when standard output is closed, and the listing could then
    // end up inside a data file.
    fs::remove(dir.path() + "Config/scales.dat");
    runCliWith({dir.path(), "", "", ">&-"}, {"scales"});
    // The file must begin with its own header, a byte of value 8 and the eight characters
    // V1.00.00, and not with scale names.
    EXPECT_EQ(readFileBytes(dir.path() + "Config/scales.dat").substr(0, 9), "\x08V1.00.00");
    EXPECT_EQ(readFileBytes(dir.path() + "Config/keys.dat"), keys);
}

TEST(CliArguments, SpecialFilesInPlaceOfDataFilesStartAtOnceWithTheDefaults)
{
    const char* names[] = {"scales.dat", "preferences.dat", "instruments.dat", "chords.dat",
                           "keys.dat",   "display.dat",     "colours.dat"};
    TempDir reference;
    const std::string defaultKeys = runCli(reference.path(), {"keys"}).out;
    // The picture draws on every file, the colours among them.
    ASSERT_EQ(runCli(reference.path(), {"render", "-o", reference.path() + "board.png"}).status, 0);
    const std::string defaultPicture = readFileBytes(reference.path() + "board.png");
    for (const char* name : names) {
        // Opening a fifo for reading waits for a writer, /dev/zero never reaches its end, and a
        // folder cannot be read as a file. The first two would hang a program that simply opened
        // and read them.
        for (const char* kind : {"fifo", "zero", "folder"}) {
            TempDir dir;
            fs::create_directories(dir.path() + "Config");
            const std::string path = dir.path() + "Config/" + name;
            if (kind == std::string("fifo"))
                ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
            else if (kind == std::string("zero"))
                fs::create_symlink("/dev/zero", path);
            else
                fs::create_directory(path);
            // If the program hangs, timeout ends it after ten seconds with a status other than 0,
            // so the test fails instead of waiting for good.
            CliResult r = runCliWith({dir.path(), "", "timeout 10"}, {"keys"});
            EXPECT_EQ(r.status, 0) << name << " " << kind << r.err;
            EXPECT_EQ(r.out, defaultKeys) << name << " " << kind;
            r = runCliWith({dir.path(), "", "timeout 10"}, {"render", "-o", dir.path() + "board.png"});
            EXPECT_EQ(r.status, 0) << name << " " << kind << r.err;
            // Compared inside EXPECT_TRUE so that a failure does not print two pictures as text.
            EXPECT_TRUE(readFileBytes(dir.path() + "board.png") == defaultPicture) << name << " " << kind;
        }
    }
}

TEST(CliArguments, ADamagedDataFileIsKeptAndToldOnceOnOneLine)
{
    for (const char* name : {"scales.dat", "preferences.dat", "instruments.dat", "chords.dat", "keys.dat",
                             "display.dat", "colours.dat"}) {
        SCOPED_TRACE(name);
        TempDir dir;
        fs::create_directories(dir.path() + "Config");
        const std::string path = dir.path() + "Config/" + name;
        writeFileBytes(path, "damaged");
        CliResult r = runCliWith({dir.path()}, {"render", "-o", dir.path() + "board.png"});
        EXPECT_EQ(r.status, 0);
        // Compares the entire error output, so a second message or another line fails as well.
        EXPECT_EQ(r.err, "koramund-cli: Could not read " + path
                             + ": the built-in default replaces it and the damaged file is kept as " + path
                             + ".damaged\n");
        EXPECT_EQ(readFileBytes(path + ".damaged"), "damaged");
        // The first run put the default in place of the damaged file, so the second one finds a
        // readable file and has nothing to report.
        r = runCliWith({dir.path()}, {"render", "-o", dir.path() + "board.png"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
    }
}
