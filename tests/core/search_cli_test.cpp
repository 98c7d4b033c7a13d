/*
 * Runs the command line program's search command in temporary folders and checks its exit status,
 * standard output and error text. runCli gets the folder and the arguments, and the text that
 * comes back is compared whole, searched, or split by lines(). Rows are printed first and the
 * search's last status after them. A fault leaves standard output empty and puts one line on
 * standard error, with status 2 for bad arguments and 1 for a file that cannot be used.
 */
#include "support/BuiltInChords.h"
#include "CliRunner.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Splits at line feeds and leaves them out. One at the very end starts no further line, so
// "a\nb\n" and "a\nb" both give a and b. An empty text gives an empty list, which has no front()
// or back() to read.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> list;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // Without a further line feed end is npos; npos - start is no less than what is left, and
        // substr stops at the end of the text.
        list.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return list;
}

} // namespace

TEST(SearchCli, ChordSearchPrintsRowsInListOrderThenTheStatus)
{
    // Highest weight first; equal weights in the order found (keys from A,
    // then chords in file order). Automatic naming, on in a new base folder,
    // names each root as the board spells it; off, the key's every name.
    struct Case {
        std::vector<std::string> naming;
        std::string out;
    };
    // The percentages are shares of a chord's notes: C, E and G are three of the four in A Minor
    // 7th, hence 75 with A in the add column. No --weight is passed, and nothing under 75 is
    // listed.
    for (const Case& c : {Case{{},
                               "C Major\tNone\tNone\t100\n"
                               "A Minor 7th\tNone\tA\t 75\n"
                               "C 6th\tNone\tA\t 75\n"
                               "C 7th\tNone\tBb\t 75\n"
                               "C Major 7th\tNone\tB\t 75\n"
                               "C Major add 9th\tNone\tD\t 75\n"
                               "C Major add 11th\tNone\tF\t 75\n"
                               "Search Complete. (7 from " + std::to_string(ChordSearchCombinations) + ")\n"},
                          Case{{"--auto-naming", "off"},
                               "C/B#/Dbb Major\tNone\tNone\t100\n"
                               "A/Gx/Bbb Minor 7th\tNone\tA\t 75\n"
                               "C/B#/Dbb 6th\tNone\tA\t 75\n"
                               "C/B#/Dbb 7th\tNone\tA#\t 75\n"
                               "C/B#/Dbb Major 7th\tNone\tB\t 75\n"
                               "C/B#/Dbb Major add 9th\tNone\tD\t 75\n"
                               "C/B#/Dbb Major add 11th\tNone\tF\t 75\n"
                               "Search Complete. (7 from " + std::to_string(ChordSearchCombinations) + ")\n"}}) {
        TempDir dir;
        std::vector<std::string> args = {"search", "--chords", "--notes", "C,E,G"};
        args.insert(args.end(), c.naming.begin(), c.naming.end());
        CliResult result = runCli(dir.path(), args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, c.out);
    }
}

// A ninth lies 14 semitones above the root and counts as 14 - 12 = 2, so the plain D given here
// fills it. All five notes match, which makes 100.
TEST(SearchCli, ANinthIsFoundByItsPitchClasses)
{
    TempDir dir;
    CliResult result = runCli(dir.path(), {"search", "--chords", "--notes", "C,E,G,Bb,D"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(lines(result.out).front(), "C 9th\tNone\tNone\t100");
}

// The texts in absent must not occur anywhere in the output. For the chords, a weight of 100 keeps
// out partly matching rows that could bring in an A# or D#. Case matters: A#/Bb/Cbb Major ends in
// "bb Major", not "Bb Major", and so passes the last case.
TEST(SearchCli, RowsNameTheRootAsTheBoardSpellsIt)
{
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> present, absent;
    };
    const std::string bbMajor = "Bb,C,D,Eb,F,G,A";
    for (const Case& c :
         {Case{{"--scales", "--notes", bbMajor},
               {"Bb Major\t100", "Eb Lydian (Mode)\t100", "G Aeolian (Mode)\t100"},
               {"A# Major", "D# Lydian"}},
          Case{{"--scales", "--notes", bbMajor, "--auto-naming", "off"},
               {"A# Major\t100", "D# Lydian (Mode)\t100"},
               {"Bb Major"}},
          Case{{"--chords", "--notes", "Bb,D,F", "--weight", "100"}, {"Bb Major\tNone\tNone\t100\n"}, {"A#"}},
          Case{{"--chords", "--notes", "Eb,G,Bb,Db", "--weight", "100"}, {"Eb 7th\tNone\tNone\t100\n"}, {"D#"}},
          Case{{"--chords", "--notes", "Bb,D,F", "--weight", "100", "--auto-naming", "off"},
               {"A#/Bb/Cbb Major\tNone\tNone\t100\n"},
               {"Bb Major"}}}) {
        TempDir dir;
        std::vector<std::string> args = {"search"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        CliResult result = runCli(dir.path(), args);
        ASSERT_EQ(result.status, 0) << result.err;
        for (const std::string& text : c.present)
            EXPECT_NE(result.out.find(text), std::string::npos) << text << " in\n" << result.out;
        for (const std::string& text : c.absent)
            EXPECT_EQ(result.out.find(text), std::string::npos) << text << " in\n" << result.out;
    }
}

TEST(SearchCli, ScaleSearchWithAWeight)
{
    TempDir dir;
    CliResult result = runCli(dir.path(), {"search", "--scales", "--notes", "C,E,G", "--weight", "42"});
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> out = lines(result.out);
    // Every key and scale of at most seven notes holding all of C, E and G:
    // 43 rows, then the status.
    ASSERT_EQ(out.size(), 44u);
    // Three of five notes are 60, padded to three characters. Both rows weigh the same, so A, the
    // first key searched, comes before C.
    EXPECT_EQ(out[0], "A Pentatonic Minor\t 60");
    EXPECT_EQ(out[1], "C Pentatonic Major\t 60");
    EXPECT_NE(std::find(out.begin(), out.end(), "C Major\t 43"), out.end());
    // The 252 are 12 keys by 21 scales, listed or not.
    EXPECT_EQ(out.back(), "Search Complete. (43 from 252)");

    CliResult stricter = runCli(dir.path(), {"search", "--scales", "--notes", "C,E,G", "--weight", "43"});
    EXPECT_EQ(stricter.out.find("C Major\t"), std::string::npos) << "42.857 does not reach 43";
}

// Each pair must print the same text in spite of another name for a note (Cbb is Bb, Ebb is D),
// another order of options and notes, or a weight outside 1 to 100, where 0 works as 1 and 250 as
// 100.
TEST(SearchCli, SameResultsForEquivalentInput)
{
    TempDir dir;
    struct Pair {
        std::initializer_list<std::string> a;
        std::initializer_list<std::string> b;
    };
    const Pair pairs[] = {
        {{"search", "--chords", "--notes", "Bb,D,F"}, {"search", "--chords", "--notes", "A#,D,F"}},
        {{"search", "--scales", "--notes", "Bb,D,F", "--weight", "40"},
         {"search", "--weight", "40", "--notes", "F,Cbb,Ebb", "--scales"}},
        {{"search", "--chords", "--notes", "C", "--weight", "0"},
         {"search", "--chords", "--notes", "C", "--weight", "1"}},
        {{"search", "--scales", "--notes", "C,D,E,G,A", "--weight", "250"},
         {"search", "--scales", "--notes", "C,D,E,G,A", "--weight", "100"}},
    };
    for (const Pair& p : pairs) {
        CliResult a = runCli(dir.path(), p.a);
        CliResult b = runCli(dir.path(), p.b);
        EXPECT_EQ(a.status, 0) << a.err;
        // There must be more than the status line, or two searches that both find nothing would
        // count as equal.
        EXPECT_GT(lines(a.out).size(), 1u);
        EXPECT_EQ(a.out, b.out);
    }
}

// Searching without notes is no usage error. The scale search ends after its first status, which
// is therefore the one printed; the chord search reports its full count of combinations with none
// found.
TEST(SearchCli, NoNotes)
{
    TempDir dir;
    CliResult scales = runCli(dir.path(), {"search", "--scales", "--notes", ""});
    EXPECT_EQ(scales.status, 0) << scales.err;
    EXPECT_EQ(scales.out, "Preparing to search ...\n");
    CliResult chords = runCli(dir.path(), {"search", "--chords", "--notes", ""});
    EXPECT_EQ(chords.out, "Search Complete. (0 from " + std::to_string(ChordSearchCombinations) + ")\n");
}

// No chord.mid is written here, and a file that cannot be read gives status 1, so the 2 shows that
// --notes together with --midi-in is turned down for the clash itself.
TEST(SearchCli, BadArgumentsAreUsageErrors)
{
    TempDir dir;
    const std::initializer_list<std::string> cases[] = {
        {"search", "--notes", "C"},
        {"search", "--scales", "--chords", "--notes", "C"},
        {"search", "--scales"},
        {"search", "--scales", "--notes", "C,H"},
        {"search", "--scales", "--notes", "C,,E"},
        {"search", "--scales", "--notes", "C", "--weight", "-5"},
        {"search", "--scales", "--notes", "C", "--weight", "half"},
        {"search", "--scales", "--notes", "C", "--weight"},
        {"search", "--scales", "--notes", "C", "--fast"},
        {"search", "--scales", "--notes", "C", "--midi-in", "chord.mid"},
        {"search", "--scales", "--midi-in"},
    };
    for (const auto& args : cases) {
        CliResult result = runCli(dir.path(), args);
        std::string shown;
        for (const std::string& a : args)
            shown += a + " ";
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_EQ(lines(result.err).size(), 1u) << shown << result.err;
        EXPECT_EQ(result.err.rfind("koramund-cli: ", 0), 0u) << shown << result.err;
    }
}

// The 25 before the events is the track's length in bytes and has to change with them. After the
// first 0x90 the status byte is left out; the second 60, with velocity 0, is a Note Off and must
// not unselect C. The log holds the same notes, with 80 for the release.
TEST(SearchCli, MidiInSelectsTheNotesStruckInAFile)
{
    TempDir dir;
    // C4, E4, G4 and C5 (a pitch class struck twice stays selected), as a
    // format 0 file with running status and a track name, and as a MIDI log.
    const unsigned char smf[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0x60, 'M', 'T', 'r', 'k', 0, 0, 0, 25,
                                 0, 0xFF, 0x03, 1, 'x', 0, 0x90, 60, 64, 0, 64, 64, 0, 67, 64, 0x60, 60, 0, 0, 72, 64,
                                 0, 0xFF, 0x2F, 0};
    writeFileBytes(dir.path() + "chord.mid", std::string(std::begin(smf), std::end(smf)));
    writeFileBytes(dir.path() + "chord.log", "0 90 60 64\n0 90 64 64\n0 90 67 64\n96 80 60 0\n100 90 72 64\n");
    CliResult byNotes = runCli(dir.path(), {"search", "--chords", "--notes", "C,E,G"});
    ASSERT_EQ(byNotes.status, 0) << byNotes.err;
    for (const char* file : {"chord.mid", "chord.log"}) {
        CliResult r = runCli(dir.path(), {"search", "--chords", "--midi-in", dir.path() + file});
        EXPECT_EQ(r.status, 0) << file << r.err;
        EXPECT_EQ(r.out, byNotes.out) << file;
    }
}

// cut.mid announces 16 track bytes and has two; silent.log is a readable log whose one message is
// a program change; the empty name leads to the folder itself. These give status 1, not 2, since
// the arguments are in order.
TEST(SearchCli, MidiInFileFaultsAreReported)
{
    TempDir dir;
    const unsigned char cut[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 0x60, 'M', 'T', 'r', 'k', 0, 0, 0, 16, 0, 0x90};
    writeFileBytes(dir.path() + "cut.mid", std::string(std::begin(cut), std::end(cut)));
    writeFileBytes(dir.path() + "silent.log", "0 C0 25 0\n");
    writeFileBytes(dir.path() + "text.txt", "C E G\n");
    struct Case {
        std::string file;
        std::string error;
    };
    const Case cases[] = {
        {"cut.mid", "cut.mid: track 1 of 1 is missing or cut off"},
        {"silent.log", "silent.log: no Note On in it"},
        {"text.txt", "text.txt: line 1: not a \"MS STATUS DATA1 DATA2\" MIDI log line"},
        {"missing.mid", "cannot read " + dir.path() + "missing.mid: No such file or directory"},
        {"", "cannot read " + dir.path() + ": is a folder"},
        {"fifo", "cannot read " + dir.path() + "fifo: is not a regular file"},
        {"zero", "cannot read " + dir.path() + "zero: is not a regular file"},
    };
    // Reading a FIFO that nobody writes to would block, and /dev/zero has no end, so the program
    // must look at the file's type before it reads, or this test would hang.
    ASSERT_EQ(::mkfifo((dir.path() + "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.path() + "zero");
    for (const Case& c : cases) {
        CliResult r = runCli(dir.path(), {"search", "--scales", "--midi-in", dir.path() + c.file});
        EXPECT_EQ(r.status, 1) << c.file;
        EXPECT_EQ(r.out, "") << c.file;
        // Errors that start with "cannot" already hold the full path; the others start with the
        // file's name and get the folder put before it.
        EXPECT_EQ(r.err, "koramund-cli: " + (c.error.rfind("cannot", 0) == 0 ? c.error : dir.path() + c.error) + "\n")
            << c.file;
    }
}
