/*
 * Runs the command line's play request in a temporary base folder and checks its exit status, its
 * error text and the files it writes. Preferences are saved to the folder first, the command reads
 * them from there, and the log it leaves is parsed back into lines or compared byte for byte.
 * Later tests make the output fail, through a bad path, a size limit or a full disk, and check
 * that the old file survives and that the error is a single line. The last one feeds a log to the
 * search command.
 */
#include "SoundFontEnv.h"
#include "WavSamples.h"
#include "core/CliRunner.h"
#include "core/DataFixtures.h"
#include "core/DefaultData.h"
#include "support/FileSizeLimit.h"
#include "support/SmallDisk.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A base folder whose preferences play quickly.
struct QuickBase : DefaultData {
    QuickBase()
    {
        PreferenceRecord& p = app.preferences.values;
        p.tuningNoteDelay = 60;
        p.noteDuration = 100;
        p.chordNoteDelay = 30;
        p.scaleNoteDuration = 40;
        p.velocity = 90;
        // The values must reach the disk, because runCli() is given only the folder's path and
        // knows nothing of this object.
        app.preferences.save();
    }
    // Joins without a separator: the folder's path already ends in one.
    std::string file(const char* name) const { return dir.path() + name; }
};

// One message as the log writes it: time, status byte as two hexadecimal digits, then two decimal
// data bytes. The first digit of the status is the kind of message and the second the channel, so
// 95 is a Note On for channel 5.
struct LogLine {
    int ms;
    std::string status;
    int data1;
    int data2;
};

std::vector<LogLine> readLog(const std::string& path)
{
    std::vector<LogLine> lines;
    std::istringstream in(readFileBytes(path));
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream fields(text);
        LogLine line{};
        fields >> line.ms >> line.status >> line.data1 >> line.data2;
        // The stream reaches its end only if the fourth number is the last thing on the line.
        // Missing fields, a fifth field or a trailing blank all fail here.
        EXPECT_TRUE(fields && fields.eof()) << text;
        lines.push_back(line);
    }
    return lines;
}

std::vector<LogLine> noteOnLines(const std::vector<LogLine>& lines)
{
    std::vector<LogLine> ons;
    for (const LogLine& l : lines) {
        // Picks lines by the digit for Note On whatever the channel; the order of the log is kept.
        if (l.status[0] == '9')
            ons.push_back(l);
    }
    return ons;
}

} // namespace

// The log is written on the player's own clock, which moves on to each due
// time at once: every message carries exactly its due time, however busy
// the machine.
TEST(PlayCli, TuningLogsEveryMessageAtItsDueTime)
{
    QuickBase base; // tuning delay 60, note duration 100, velocity 90
    // String k starts at 60 * k and ends 100 ms later, so the notes overlap: the one begun at 0
    // ends at 100, between the starts at 60 and 120. The last ends at 5 * 60 + 100 = 400.
    CliResult r = runCli(base.dir.path(), {"play", "tuning", "--midi-log", base.file("tuning.log")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Guitar: Acoustic Guitar (steel), program 25, on each string's channel
    // before its first note; strings from the last (channel 5, E 40) to the
    // first (channel 0, E 64).
    EXPECT_EQ(readFileBytes(base.file("tuning.log")),
              "0 C5 25 0\n0 95 40 90\n"
              "60 C4 25 0\n60 94 45 90\n"
              "100 85 40 1\n"
              "120 C3 25 0\n120 93 50 90\n"
              "160 84 45 1\n"
              "180 C2 25 0\n180 92 55 90\n"
              "220 83 50 1\n"
              "240 C1 25 0\n240 91 59 90\n"
              "280 82 55 1\n"
              "300 C0 25 0\n300 90 64 90\n"
              "340 81 59 1\n"
              "400 80 64 1\n");
}

TEST(PlayCli, OptionsSetUpTheDocumentLikeTheWindow)
{
    QuickBase base;
    const std::string log = base.file("run.log");
    struct Case {
        std::initializer_list<std::string> args;
        std::vector<int> notes;
        std::vector<std::string> statuses;
    };
    // In the first case string 0 is given two cells but a chord sounds one note per string: the
    // open 64, not the 67 of column 2. In the scale cases the notes share channel 0 whatever
    // string they lie on, while chords and tunings use each string's own channel. In the mandolin
    // case the strokes of neighbouring courses interleave: with a delay of 60 and a second stroke
    // after 80, 55 sounds at 0 and 80, and 62 at 60 and 140.
    const Case cases[] = {
        {{"play", "pluck", "--mode", "chords", "--cells", "0:12,0:2,5:2", "--midi-log", log},
         {43, 64},
         {"95", "90"}},
        {{"play", "ascending", "--mode", "chords", "--key", "C", "--chord", "Major", "--cells",
          "0:12,4:2", "--midi-log", log},
         {64, 48},
         {"90", "94"}},
        {{"play", "ascending", "--mode", "scales", "--scale", "Minor", "--cells", "5:12,5:1,4:12",
          "--midi-log", log},
         {40, 42, 45},
         {"90", "90", "90"}},
        {{"play", "descending", "--cells", "5:12,5:1,4:12", "--midi-log", log},
         {45, 42, 40},
         {"90", "90", "90"}},
        {{"play", "tuning", "--instrument", "Bass Guitar", "--tuning", "Open E", "--midi-log", log},
         {28, 35, 40, 44},
         {"93", "92", "91", "90"}},
        {{"play", "tuning", "--instrument", "Mandolin", "--midi-log", log},
         // Each course struck twice, the second time 80 ms after the first.
         {55, 62, 55, 69, 62, 76, 69, 76},
         {"93", "92", "93", "91", "92", "90", "91", "90"}},
    };
    for (const Case& c : cases) {
        CliResult r = runCli(base.dir.path(), c.args);
        // The second argument, the kind of play request, names the failing case in the messages.
        ASSERT_EQ(r.status, 0) << *(c.args.begin() + 1) << r.err;
        std::vector<int> notes;
        std::vector<std::string> statuses;
        for (const LogLine& on : noteOnLines(readLog(log))) {
            notes.push_back(on.data1);
            statuses.push_back(on.status);
        }
        EXPECT_EQ(notes, c.notes) << *(c.args.begin() + 1);
        EXPECT_EQ(statuses, c.statuses) << *(c.args.begin() + 1);
    }
}

TEST(PlayCli, PluckedNotesAreFiveMillisecondsApart)
{
    QuickBase base;
    CliResult r = runCli(base.dir.path(), {"play", "pluck", "--mode", "chords", "--cells",
                                           "0:12,1:0,2:12,3:1,4:2", "--midi-log", base.file("p.log")});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<LogLine> lines = readLog(base.file("p.log"));
    std::vector<LogLine> ons = noteOnLines(lines);
    ASSERT_EQ(ons.size(), 5u);
    // The notes follow from the open strings 45, 50, 55, 59 and 64, where column 12 is the open
    // string and column c is fret c + 1: 4:2 is 45 + 3 = 48 and 1:0 is 59 + 1 = 60.
    const char* statuses[] = {"94", "93", "92", "91", "90"}; // the fifth string first
    const int notes[] = {48, 52, 55, 60, 64};                 // C major, open position
    for (std::size_t i = 0; i < ons.size(); ++i) {
        EXPECT_EQ(ons[i].status, statuses[i]);
        EXPECT_EQ(ons[i].data1, notes[i]);
        // The spacing is a fixed 5 ms; the chord delay of 30 in the preferences plays no part in a
        // pluck.
        EXPECT_EQ(ons[i].ms, 5 * static_cast<int>(i));
    }
    // Each note lasts the note duration.
    ASSERT_EQ(lines.size(), 15u);
    for (std::size_t i = 0; i < 5; ++i) {
        // The last Note On comes at 20 and the first Note Off at 100, so the first ten lines are
        // program changes and Note Ons, and the five Note Offs follow in the order the strings
        // were struck.
        const LogLine& off = lines[10 + i];
        EXPECT_EQ(off.status[0], '8');
        EXPECT_EQ(off.status[1], statuses[i][1]);
        EXPECT_EQ(off.data1, notes[i]);
        EXPECT_EQ(off.ms, 100 + 5 * static_cast<int>(i));
    }
}

TEST(PlayCli, WavRendersTheTuningWithTheBuiltInSynthesizer)
{
    QuickBase base;
    SoundFontSetting setting(TestSoundFont);
    CliResult r = runCli(base.dir.path(), {"play", "tuning", "--wav", base.file("t.wav"), "--midi-log",
                                           base.file("t.log")});
    ASSERT_EQ(r.status, 0) << r.err;
    WavSamples wav = readWav(readFileBytes(base.file("t.wav")));
    ASSERT_TRUE(wav.valid);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.bitsPerSample, 16);
    std::vector<LogLine> lines = readLog(base.file("t.log"));
    ASSERT_EQ(lines.size(), 18u);
    // The rendering covers the logged messages and a fading tail.
    EXPECT_GT(wav.samples.size(), static_cast<std::size_t>(lines.back().ms * 441 / 10 * 2));
    // A file of the right length could still be silent; the peak shows that notes were really
    // rendered.
    EXPECT_GT(peak(wav.samples, 0, wav.samples.size()), 1000);
}

TEST(PlayCli, MistakesAreOneLineMessages)
{
    QuickBase base;
    struct Case {
        std::initializer_list<std::string> args;
        int status;
        const char* message;
    };
    // Errors in the arguments end with status 2 and failures to write with status 1. The limits
    // depend on the other options: fret 13 is too high on the usual neck, but with 24 frets only
    // 25 is. Column 0 is fret 1, so it lies under a capo at fret 3 just as fret 2 does.
    const Case cases[] = {
        {{"play"}, 2, "play needs tuning, ascending, descending or pluck"},
        {{"play", "chord"}, 2, "unknown play request: chord"},
        {{"play", "tuning", "--speed", "2"}, 2, "unknown option: --speed"},
        {{"play", "tuning", "--instrument", "Lute"}, 2, "unknown instrument: Lute"},
        {{"play", "tuning", "--tuning", "Open Q"}, 2, "unknown tuning: Open Q"},
        {{"play", "pluck", "--mode", "search"}, 2, "--mode takes scales or chords, not search"},
        {{"play", "pluck", "--key", "H"}, 2, "unknown key: H"},
        {{"play", "pluck", "--cells", "6:1"}, 2, "bad cell: 6:1 (give STRING:COLUMN, column 0..12)"},
        {{"play", "pluck", "--cells", "0:13"}, 2, "bad cell: 0:13 (give STRING:COLUMN, column 0..12)"},
        {{"play", "pluck", "--cells", "0-1"}, 2, "bad cell: 0-1 (give STRING:COLUMN, column 0..12)"},
        {{"play", "pluck", "--frets", "11"}, 2, "--frets takes a number from 12 to 24, not 11"},
        {{"play", "pluck", "--capo", "12"}, 2, "--capo takes a number from 1 to 11, not 12"},
        {{"play", "pluck", "--capo", "0"}, 2, "--capo takes a number from 1 to 11, not 0"},
        {{"play", "pluck", "--fret-cells", "0:13"}, 2, "bad cell: 0:13 (give STRING:FRET, fret 0..12)"},
        {{"play", "pluck", "--frets", "24", "--fret-cells", "0:25"}, 2, "bad cell: 0:25 (give STRING:FRET, fret 0..24)"},
        {{"play", "pluck", "--fret-cells", "6:0"}, 2, "bad cell: 6:0 (give STRING:FRET, fret 0..12)"},
        {{"play", "pluck", "--capo", "3", "--fret-cells", "0:2"}, 2, "bad cell: 0:2 lies under the capo at fret 3"},
        {{"play", "pluck", "--capo", "3", "--cells", "0:0"}, 2, "bad cell: 0:0 lies under the capo at fret 3"},
        {{"play", "tuning", "--midi-log", base.dir.path() + "no/such/folder/x.log"}, 1,
         "cannot write "},
    };
    for (const Case& c : cases) {
        CliResult r = runCli(base.dir.path(), c.args);
        EXPECT_EQ(r.status, c.status) << c.message;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // beginning of the text. The message may go on after it, as with the path behind "cannot
        // write ".
        EXPECT_EQ(r.err.rfind(std::string("koramund-cli: ") + c.message, 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(PlayCli, TheWholeNeckAndACapo)
{
    QuickBase base;
    struct Case {
        std::vector<std::string> args;
        std::vector<int> notes;
    };
    // Frets are counted from the nut even with a capo: on the first string, capo 3 raises fret 0
    // to 64 + 3 = 67, while fret 5 stays 64 + 5 = 69 and is not moved up to 72. On a long neck
    // --cells and --fret-cells may be mixed, and the notes are still played in order of pitch.
    const Case cases[] = {
        // Fret 24 of the high E string.
        {{"play", "pluck", "--frets", "24", "--fret-cells", "0:24"}, {88}},
        // --cells keeps its columns on a longer neck: 12 the open string, 11 fret 12.
        {{"play", "ascending", "--frets", "24", "--cells", "0:12,0:11", "--fret-cells", "0:20"}, {64, 76, 84}},
        // With a capo at the third fret the open strings sound at it.
        {{"play", "ascending", "--capo", "3", "--key", "G", "--fret-cells", "0:0,0:5"}, {67, 69}},
        {{"play", "pluck", "--capo", "3", "--mode", "chords", "--fret-cells", "5:0,4:3"}, {43, 48}},
        // The tuning is the instrument's, capo or not.
        {{"play", "tuning", "--capo", "3"}, {40, 45, 50, 55, 59, 64}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--midi-log", base.file("neck.log")});
        CliResult r = runCli(base.dir.path(), args);
        // The log is reused by each case, so a failed run must end the test here or the notes of
        // the case before would be read.
        ASSERT_EQ(r.status, 0) << r.err;
        std::vector<int> notes;
        for (const LogLine& line : noteOnLines(readLog(base.file("neck.log"))))
            notes.push_back(line.data1);
        EXPECT_EQ(notes, c.notes) << args[1] << " " << args[2] << " " << args[3];
    }
}

TEST(PlayCli, WavWithoutASoundFontFails)
{
    QuickBase base;
    SoundFontSetting setting(base.file("missing.sf2"));
    CliResult r = runCli(base.dir.path(), {"play", "tuning", "--wav", base.file("t.wav")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("SoundFont"), std::string::npos) << r.err;
    // A failed rendering must not leave an empty or partial wave file behind.
    EXPECT_FALSE(std::filesystem::exists(base.file("t.wav")));
}

TEST(PlayCli, OutputsThatCannotBeWrittenFailBeforeAnythingStarts)
{
    // A bare temporary folder is used instead of a prepared base, because the test depends on the
    // base folder not existing yet. If it exists after the run, the command did work before it
    // checked its output path.
    TempDir dir;
    std::filesystem::create_directory(dir.path() + "folder.wav");
    struct Case {
        std::vector<std::string> args;
        std::string path;
        const char* reason;
    };
    const Case cases[] = {
        {{"play", "tuning", "--midi-log", dir.path() + "no/such/x.log"}, dir.path() + "no/such/x.log",
         "No such file or directory"},
        {{"play", "tuning", "--wav", dir.path() + "folder.wav"}, dir.path() + "folder.wav", "Is a directory"},
    };
    for (const Case& c : cases) {
        CliResult r = runCli(dir.path() + "base/", c.args);
        EXPECT_EQ(r.status, 1) << c.path;
        EXPECT_EQ(r.err, "koramund-cli: cannot write " + c.path + ": " + c.reason + "\n");
        EXPECT_FALSE(std::filesystem::exists(dir.path() + "base")) << "started before the check";
    }
}

TEST(PlayCli, AFailedWriteKeepsTheOldLogAndWaveFile)
{
    QuickBase base;
    SoundFontSetting setting(TestSoundFont);
    const std::string log = base.file("t.log");
    const std::string wav = base.file("t.wav");
    ASSERT_EQ(runCli(base.dir.path(), {"play", "tuning", "--midi-log", log}).status, 0);
    ASSERT_EQ(runCli(base.dir.path(), {"play", "tuning", "--wav", wav}).status, 0);
    const std::string oldLog = readFileBytes(log);
    const std::string oldWav = readFileBytes(wav);
    for (const std::string& path : {log, wav}) {
        CliResult r;
        {
            // Less than the log holds: as on a full disk.
            FileSizeLimit full(150);
            r = runCli(base.dir.path(), {"play", "tuning", path == log ? "--midi-log" : "--wav", path});
        }
        EXPECT_EQ(r.status, 1) << path;
        EXPECT_EQ(r.err, "koramund-cli: cannot write " + path + ": File too large\n");
    }
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the whole binary file.
    EXPECT_TRUE(readFileBytes(log) == oldLog);
    EXPECT_TRUE(readFileBytes(wav) == oldWav);
    for (const auto& entry : std::filesystem::directory_iterator(base.dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".XXXXXX"), std::string::npos);
}

// The same on a real full disk (ENOSPC rather than a size limit).
TEST(PlayCli, OnAFullDiskTheOldLogAndWaveFileStayByteForByte)
{
    SmallDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no file system can be mounted here";
    // The base folder is kept apart from the small disk, so that only the output runs out of space
    // and not the preferences.
    QuickBase base;
    SoundFontSetting setting(TestSoundFont);
    const std::vector<std::pair<const char*, std::string>> outputs = {{"--midi-log", disk.path() + "t.log"},
                                                                      {"--wav", disk.path() + "t.wav"}};
    for (const auto& [option, path] : outputs)
        ASSERT_EQ(runCli(base.dir.path(), {"play", "tuning", option, path}).status, 0) << path;
    disk.fill();
    for (const auto& [option, path] : outputs) {
        const std::string before = readFileBytes(path);
        // A different tuning is asked for, since the same one would produce the same log and an
        // overwritten file could pass for an untouched one.
        CliResult r = runCli(base.dir.path(), {"play", "tuning", "--tuning", "Open A", option, path});
        EXPECT_EQ(r.status, 1) << path;
        EXPECT_EQ(r.err, "koramund-cli: cannot write " + path + ": No space left on device\n");
        EXPECT_TRUE(readFileBytes(path) == before) << path << " changed";
    }
    // Anything beyond the filler and the two outputs would be a partial file left by a failed run.
    EXPECT_EQ(disk.fileNames(), (std::vector<std::string>{"filler", "t.log", "t.wav"}));
}

TEST(PlayCli, PreferencesAtTheirExtremesPlayWithinTheAllowedRange)
{
    // Every timing and the velocity stored as INT_MIN, then as INT_MAX,
    // play as the Preferences page's minimum and maximum.
    struct Case {
        std::uint32_t stored;
        int velocity;
        int tuningDelay;
        int noteDuration;
    };
    // The lowest velocity is 1 and not 0, because MIDI treats a Note On with velocity 0 as a Note
    // Off.
    for (const Case c : {Case{0x80000000u, 1, 5, 50}, Case{0x7fffffffu, 127, 2000, 9999}}) {
        SCOPED_TRACE(c.stored);
        QuickBase base;
        FileImage image;
        image.header(0).word(1).word(0);
        for (int i = 0; i < 5; ++i)
            image.word(c.stored);
        for (std::uint32_t v : {1u, 1u, 1u, 1u, 0u, 0u})
            image.word(v);
        // Replaces the preferences QuickBase has just saved, so it must come after the constructor
        // and before the run.
        writeFileBytes(base.dir.path() + "Config/preferences.dat", image.bytes());
        CliResult r = runCli(base.dir.path(), {"play", "tuning", "--midi-log", base.file("t.log")});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<LogLine> lines = readLog(base.file("t.log"));
        const std::vector<LogLine> ons = noteOnLines(lines);
        ASSERT_EQ(ons.size(), 6u);
        for (std::size_t i = 0; i < ons.size(); ++i) {
            EXPECT_EQ(ons[i].data2, c.velocity);
            EXPECT_EQ(ons[i].ms, c.tuningDelay * int(i));
        }
        // The last string's Note Off: 5 delays and one note after the start.
        EXPECT_EQ(lines.back().ms, 5 * c.tuningDelay + c.noteDuration);
    }
}

TEST(PlayCli, ADamagedSoundFontIsOneLineWithoutTheLibrarysOwnMessages)
{
    QuickBase base;
    writeFileBytes(base.file("bad.sf2"), "RIFF, but no SoundFont");
    SoundFontSetting setting(base.file("bad.sf2"));
    CliResult r = runCli(base.dir.path(), {"play", "tuning", "--wav", base.file("t.wav")});
    EXPECT_EQ(r.status, 1);
    // The whole error text is compared, so a single extra line printed by the synthesizer library
    // would fail the test.
    EXPECT_EQ(r.err, "koramund-cli: cannot load the SoundFont " + base.file("bad.sf2") + "\n");
    EXPECT_FALSE(std::filesystem::exists(base.file("t.wav")));
}

// What play --midi-log writes, search --midi-in reads: the notes of a
// plucked C major chord are searched as if they had been typed.
TEST(PlayCli, ALoggedChordIsSearchedByItsNotes)
{
    QuickBase base;
    const std::string log = base.file("c.log");
    ASSERT_EQ(runCli(base.dir.path(), {"play", "pluck", "--mode", "chords", "--cells", "1:0,2:12,3:1,4:2", "--midi-log",
                                       log})
                  .status,
              0);
    // The chord holds 48, 52, 55 and 60, that is C, E, G and C again. The C in two octaves has to
    // count once for the output to equal that of the three typed names.
    CliResult logged = runCli(base.dir.path(), {"search", "--chords", "--midi-in", log});
    CliResult typed = runCli(base.dir.path(), {"search", "--chords", "--notes", "C,E,G"});
    EXPECT_EQ(logged.status, 0) << logged.err;
    EXPECT_EQ(logged.out, typed.out);
}
