/*
 * Starts the app on temporary folders that are empty or hold prepared data files, and checks what
 * it reads, writes, keeps and tells the user. A test that needs its own file puts it into the
 * Config folder before start(), because the start is what loads the files and replaces damaged
 * ones. Afterwards it compares the loaded records, the bytes on the disk and the messages caught
 * by the scripted prompt. The last tests leave the app out and use the file classes directly.
 */
#include "support/BuiltInChords.h"
#include "DataFixtures.h"
#include "config/EmbeddedResources.h"
#include "config/FileIo.h"
#include "config/FretboardApp.h"
#include "config/ResourceFile.h"
#include "config/TemporaryName.h"
#include "support/NamedRecords.h"
#include "support/TempDir.h"
#include "support/ScriptedPrompt.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <fstream>
#include <map>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

std::string blob(std::uint16_t id)
{
    auto bytes = findEmbeddedResource(EmbeddedType::CONFIG, id);
    // Copied into a string so that it can be compared with what readFileBytes() returns, zero
    // bytes included.
    return std::string(bytes.begin(), bytes.end());
}

// The blob with its reserved header field written as 1, as the normal
// writer does.
std::string blobAsSaved(std::uint16_t id)
{
    std::string bytes = blob(id);
    // The header is a length byte and eight characters, 9 bytes, then the record count in bytes 9
    // to 12 and the reserved word in bytes 13 to 16. The words are little-endian, so setting byte
    // 13 makes a reserved word of 0 into 1.
    bytes[13] = 1;
    return bytes;
}

// A keys.dat of count keys in pitch order, each with nameCount names.
std::string keysImage(int count, int nameCount = 1)
{
    // There are twelve names, so count must not be above 12. The order is that of the pitches,
    // from A as 0.
    static const char* const names[] = {"A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};
    FileImage image;
    image.header(static_cast<std::uint32_t>(count));
    for (int pitch = 0; pitch < count; ++pitch) {
        image.word(static_cast<std::uint32_t>(nameCount));
        // Each further name gets one more star, so the names of a key differ: the three names of
        // pitch 11 are G#, G#* and G#**.
        for (int n = 0; n < nameCount; ++n)
            image.text(std::string(names[pitch]) + std::string(n, '*'));
        image.word(static_cast<std::uint32_t>(pitch));
    }
    return image.bytes();
}

// A folder, an app and a prompt for one test. The folder is declared first and so destroyed last,
// after the app that uses it.
struct StartedApp {
    TempDir dir;
    FretboardApp app;
    ScriptedPrompt prompt;
    bool started = false;

    // Separate from the construction, so a test can put files into the folder first. The result is
    // kept in started for the test to check.
    void start() { started = app.start(Folders::fromBase(dir.path()), prompt); }
    std::string config(const std::string& name) const { return dir.path() + "Config/" + name; }
};

} // namespace

TEST(FirstStart, WritesFoldersDefaultFilesAndImages)
{
    StartedApp s;
    s.start();
    ASSERT_TRUE(s.started);
    // Writing the defaults into an empty folder is the normal first start, so the user is told
    // nothing.
    EXPECT_EQ(s.prompt.messageCount, 0);
    for (const char* folder : {"Config", "Config/Backup", "Images", "Saved"})
        EXPECT_TRUE(std::filesystem::is_directory(s.dir.path() + folder)) << folder;
    for (const FretboardImage& image : FretboardImages) {
        auto bytes = findEmbeddedResource(EmbeddedType::JPEG, image.resourceId);
        EXPECT_EQ(readFileBytes(s.dir.path() + "Images/" + image.fileName),
                  std::string(bytes.begin(), bytes.end()))
            << image.fileName;
    }
    // Compared with the saved form of the blob: the app writes the file through its normal writer,
    // which sets the reserved word to 1.
    EXPECT_EQ(readFileBytes(s.config("keys.dat")), blobAsSaved(KeysFile::DefaultsId));
    EXPECT_EQ(readFileBytes(s.config("scales.dat")), blobAsSaved(ScalesFile::DefaultsId));
    EXPECT_EQ(readFileBytes(s.config("chords.dat")), blobAsSaved(ChordsFile::DefaultsId));
    EXPECT_EQ(readFileBytes(s.config("instruments.dat")), blobAsSaved(InstrumentsFile::DefaultsId));
    // The header takes 17 bytes and the display values 48, together 65.
    EXPECT_EQ(readFileBytes(s.config("display.dat")).size(), 65u);
    // The same 17 bytes of header, followed by 52 bytes of preferences.
    EXPECT_EQ(readFileBytes(s.config("preferences.dat")).size(), 69u);
    // The blobs ship with reserved field 0 for keys, 1 for the others.
    EXPECT_EQ(blob(KeysFile::DefaultsId)[13], 0);
    EXPECT_EQ(blob(ScalesFile::DefaultsId)[13], 1);

    EXPECT_EQ(s.app.keys.size(), 12);
    EXPECT_EQ(s.app.scales.size(), 21);
    EXPECT_EQ(s.app.chords.size(), BuiltInChordCount);
    EXPECT_EQ(s.app.instruments.size(), 4);
    // The count kept for the file must agree with the number of records held.
    EXPECT_EQ(s.app.scales.getRecordCount(), 21);
}

TEST(FirstStart, ListsTheFirstSixteenChordsThenTheGuitaristsOnes)
{
    StartedApp s;
    s.start();
    ASSERT_TRUE(s.started);
    std::vector<std::string> names;
    for (const ChordDef& chord : s.app.chords.records())
        names.push_back(chord.name + " (" + chord.symbol + ")");
    // An assertion, because the lines below index the list and split it after the sixteenth name.
    ASSERT_EQ(names.size(), std::size_t(BuiltInChordCount));
    EXPECT_EQ(names[0], "Major (M)");
    EXPECT_EQ(names[15], "Minor 7th b5th (m7b5)");
    // What follows index 15, compared as a whole, so both the order and the symbols of the added
    // chords are fixed.
    const std::vector<std::string> added(names.begin() + 16, names.end());
    EXPECT_EQ(added, (std::vector<std::string>{
                         "Power Chord (5)",       "Diminished 7th (dim7)",  "Minor 6th (m6)",
                         "7th Sus 4th (7sus4)",   "Minor Major 7th (m(maj7))", "9th (9)",
                         "Minor 9th (m9)",        "11th (11)",              "Minor 11th (m11)",
                         "13th (13)",             "7th b9th (7b9)",         "7th #9th (7#9)",
                         "7th b5th (7b5)",        "7th #5th (7#5)",         "6th add 9th (6/9)",
                         "Major add 11th (add11)", "Minor 7th b9th (m7b9)", "Minor add 9th (madd9)",
                         "9th Sus 4th (9sus4)",   "7th #11th (7#11)",       "Major 7th #11th (M7#11)",
                         "7th b13th (7b13)"}));
}

TEST(ChordsFile, AnExistingListGetsOnlyTheMissingChordsAndOnlyWhenAsked)
{
    StartedApp s;
    // The user's own list: two of the built-in names (one of them with other
    // steps) and a chord of their own.
    std::filesystem::create_directories(s.dir.path() + "Config");
    // A chord is written as its step count, its steps, its name and its symbol. The first one here
    // has two steps, 4 and 3; the own 9th has a single step of 10.
    const std::string own = FileImage()
                                .header(3)
                                .word(2).word(4).word(3).text("Major").text("M")
                                .word(1).word(10).text("9th").text("mine")
                                .word(1).word(6).text("Tritone").text("TT")
                                .bytes();
    writeFileBytes(s.config("chords.dat"), own);
    s.start();
    ASSERT_TRUE(s.started);
    EXPECT_EQ(s.app.chords.size(), 3);
    EXPECT_EQ(readFileBytes(s.config("chords.dat")), own) << "read, never rewritten";

    // Two of the three own chords have built-in names, so two fewer than the built-in number are
    // added. With the three already there, the list ends one longer than the built-in one.
    EXPECT_EQ(addMissingChords(s.app.chords), BuiltInChordCount - 2);
    ASSERT_EQ(s.app.chords.size(), BuiltInChordCount + 1);
    std::vector<std::string> names;
    for (const ChordDef& chord : s.app.chords.records())
        names.push_back(chord.name);
    // The user's chords keep their places at the front, and the missing ones follow in the
    // built-in order, Major being skipped.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"Major", "9th", "Tritone", "Minor", "Augmented"}));
    EXPECT_EQ(std::count(names.begin(), names.end(), "9th"), 1) << "a name already there is skipped";
    // Chords are matched by name alone, so the user's 9th keeps its symbol although its steps are
    // not the built-in ones.
    EXPECT_EQ(findByName(s.app.chords, "9th")->symbol, "mine");
    EXPECT_EQ(findByName(s.app.chords, "Minor 11th")->degreeLabels[5], "11") << "labelled";
    EXPECT_EQ(readFileBytes(s.config("chords.dat")), own) << "saving is the caller's business";
    // A second call finds each name present, so adding twice makes no duplicates.
    EXPECT_EQ(addMissingChords(s.app.chords), 0);
}

// Every file is written to a temporary of its name and a tail of seven,
// then renamed into place: a fresh start makes one temporary per file.
TEST(FirstStart, WritesEachDataFileOnce)
{
    StartedApp s;
    // The folder has to exist before the start, because a watch can be put only on something that
    // is there.
    std::filesystem::create_directories(s.dir.path() + "Config");
    // Non-blocking, so that the read loop below ends when the queue is empty and does not wait for
    // further events.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    // Only creations are watched. The rename into place is reported as a move, so a file written
    // once is seen once, under its temporary name. The watch does not reach into sub-folders.
    ASSERT_GE(inotify_add_watch(watch, s.config("").c_str(), IN_CREATE), 0);
    s.start();
    ASSERT_TRUE(s.started);

    std::map<std::string, int> written;
    // Aligned for inotify_event, since the events are read in place from this buffer.
    alignas(inotify_event) char buffer[64 * 1024];
    // The start has returned, so its events are already queued. The loop stops at the first read
    // that gives no bytes or an error, which is what an empty queue gives.
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // An event without a name has a length of 0, and then its name field must not be read.
            const std::string name = event->len ? event->name : "";
            // ".NAME.koramund-XXXXXX.tmp" names the file it is written for.
            constexpr std::size_t Tail = std::string_view(".koramund-XXXXXX.tmp").size();
            // Drops the leading dot and the tail of 20 characters. The temporary of scales.dat has
            // 31 characters, and 31 - 1 - 20 leaves the 10 of its name.
            if (isTemporaryName(name))
                ++written[name.substr(1, name.size() - 1 - Tail)];
            // The events vary in size: each is followed by its name, whose length includes the
            // padding, so the next one starts after both.
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    const std::map<std::string, int> once = {{"chords.dat", 1},      {"display.dat", 1},
                                             {"instruments.dat", 1}, {"keys.dat", 1},
                                             {"preferences.dat", 1}, {"scales.dat", 1}};
    // Comparing the whole map also catches a file written twice and a file that should not be
    // written at all.
    EXPECT_EQ(written, once);
}

TEST(FirstStart, OverwritesEditedImages)
{
    StartedApp s;
    std::filesystem::create_directories(s.dir.path() + "Images");
    // Unlike a data file, an image that is already there is written over, so changes made to it do
    // not last.
    writeFileBytes(s.dir.path() + "Images/nut.jpg", "edited");
    s.start();
    EXPECT_NE(readFileBytes(s.dir.path() + "Images/nut.jpg"), "edited");
}

// A name for the case, the data file to damage and the bytes to put there. The bytes are a
// std::string because many of them contain zeros.
struct DamagedCase {
    const char* name;
    const char* file;
    std::string bytes;
};

// Named in the test list by its case, not by its bytes.
void PrintTo(const DamagedCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedFile : public ::testing::TestWithParam<DamagedCase> {};

std::string notice(const std::string& path, const std::string& kept)
{
    // The full text of the message, so any change of its wording has to be made here too.
    return "Could not read " + path + ": the built-in default replaces it and the damaged file is kept as " + kept;
}

// The damaged file is kept byte for byte beside the default that replaces
// it, the user is told once, and a later damage is kept under a new name.
TEST_P(DamagedFile, IsKeptBesideTheDefaultAndToldOnce)
{
    const DamagedCase& c = GetParam();
    StartedApp s;
    std::filesystem::create_directories(s.dir.path() + "Config");
    const std::string path = s.config(c.file);
    writeFileBytes(path, c.bytes);
    s.start();
    // Damage does not stop the start: the default takes the place of the file and the app runs on.
    ASSERT_TRUE(s.started);
    EXPECT_EQ(s.prompt.messageCount, 1);
    EXPECT_EQ(s.prompt.lastText, notice(path, path + ".damaged"));
    EXPECT_EQ(s.prompt.lastIcon, Prompt::Icon::Warning);
    EXPECT_EQ(readFileBytes(path + ".damaged"), c.bytes);
    std::string now = readFileBytes(path);
    // Makes sure that the whole header is there before byte 13 is read from it.
    ASSERT_GE(now.size(), 17u);
    // The file in place is now the default: the length byte 8 and the version text, then a
    // reserved word of 1 from the normal writer.
    EXPECT_EQ(now.substr(0, 9), "\x08V1.00.00");
    EXPECT_EQ(now[13], 1);
    // The sizes are those of the built-in lists, whichever file was damaged, so one bad file does
    // not keep the others from loading.
    EXPECT_EQ(s.app.keys.size(), 12);
    EXPECT_EQ(s.app.scales.size(), 21);
    EXPECT_EQ(s.app.chords.size(), BuiltInChordCount);
    EXPECT_EQ(s.app.instruments.size(), 4);

    // The default is read at the next start: nothing more to tell.
    FretboardApp again;
    // A new app and a new prompt on the same folder, so messages of the first start cannot be
    // mistaken for new ones.
    ScriptedPrompt quiet;
    ASSERT_TRUE(again.start(Folders::fromBase(s.dir.path()), quiet));
    EXPECT_EQ(quiet.messageCount, 0);

    // Damaged again: the first copy stays, the second gets a name of its own.
    const std::string secondDamage = "second damage";
    // Different bytes from the first damage, so the two kept copies can be told apart below.
    writeFileBytes(path, secondDamage);
    FretboardApp third;
    ScriptedPrompt told;
    ASSERT_TRUE(third.start(Folders::fromBase(s.dir.path()), told));
    EXPECT_EQ(told.messageCount, 1);
    // The name ending in .damaged is taken by now, so the next copy gets a number after it.
    EXPECT_EQ(told.lastText, notice(path, path + ".damaged.1"));
    EXPECT_EQ(readFileBytes(path + ".damaged"), c.bytes);
    EXPECT_EQ(readFileBytes(path + ".damaged.1"), secondDamage);
}

// A file too large to be read (as one that cannot be opened) is moved
// aside whole, not replaced.
TEST(DataFile, AFileTooLargeToReadIsMovedAsideAndTold)
{
    StartedApp s;
    std::filesystem::create_directories(s.dir.path() + "Config");
    const std::string path = s.config("chords.dat");
    writeFileBytes(path, "too large");
    // Makes the file one byte larger than the limit. The bytes written before stay at its start
    // and serve as a mark to know the file by.
    std::filesystem::resize_file(path, MaxReadBytes + 1);
    s.start();
    ASSERT_TRUE(s.started);
    EXPECT_EQ(s.prompt.messageCount, 1);
    EXPECT_EQ(s.prompt.lastText, notice(path, path + ".damaged"));
    // The kept copy has its full length, so it was moved and not cut down to what can be read.
    EXPECT_EQ(std::filesystem::file_size(path + ".damaged"), MaxReadBytes + 1);
    // The copy is still over the limit, so just its first nine bytes are taken, from a plain
    // stream.
    std::ifstream kept(path + ".damaged", std::ios::binary);
    std::string start(9, '\0');
    kept.read(start.data(), 9);
    EXPECT_EQ(start, "too large");
    EXPECT_EQ(s.app.chords.size(), BuiltInChordCount);
}

// colours.dat shorter than its 22 colours, or empty, is damaged too: kept,
// told once, what it holds is taken and the whole table written.
TEST(ColourTable, ADamagedColourFileIsKeptAndToldOnce)
{
    // An empty file, and one of seven bytes: a whole colour of four bytes and three bytes of the
    // next. The length is given because the text holds a zero, at which it would otherwise end.
    for (const std::string& bytes : {std::string(), std::string("\x01\x02\x03\x00\x04\x05\x06", 7)}) {
        SCOPED_TRACE(bytes.size());
        StartedApp s;
        // The start comes first here, as it gives the colour table its folder; the damaged file is
        // then written and loaded by hand.
        s.start();
        ColourTable& colours = s.app.colours;
        writeFileBytes(colours.filePath(), bytes);
        EXPECT_EQ(colours.loadColourTable(true), notice(colours.filePath(), colours.filePath() + ".damaged"));
        EXPECT_EQ(readFileBytes(colours.filePath() + ".damaged"), bytes);
        // The four bytes 1, 2, 3, 0 are read as a little-endian word, 0x00030201. With no bytes at
        // all the default stays.
        EXPECT_EQ(colours.colour(0), bytes.empty() ? ColourTable::Defaults[0] : 0x00030201u);
        // The second colour has three of its four bytes, so it is not taken and the default stays.
        EXPECT_EQ(colours.colour(1), ColourTable::Defaults[1]);
        // 22 colours of four bytes each make 88 bytes, so the file is complete again after the
        // load.
        EXPECT_EQ(readFileBytes(colours.filePath()).size(), 88u);
        // The file was made whole by the load before, so there is nothing left to tell.
        EXPECT_EQ(colours.loadColourTable(true), "");

        writeFileBytes(colours.filePath(), "short");
        // Reading the file on its own keeps a damaged one in the same way, with the next number
        // because the first copy is still there.
        EXPECT_EQ(colours.readColourFile(), notice(colours.filePath(), colours.filePath() + ".damaged.1"));
        EXPECT_EQ(readFileBytes(colours.filePath() + ".damaged"), bytes);
        EXPECT_EQ(readFileBytes(colours.filePath() + ".damaged.1"), "short");
    }
}

// Each case breaks one rule of its file. A scale is a step count, the steps and a name; a chord
// adds a symbol. A key is a name count, the names and a pitch. An instrument is a name, a number,
// the counts of strings and tunings and the string pairs, then for each tuning a name and a pitch
// and note per string. So midiNoteAbove127 has one string of pitch 7 with note 128. The case names
// become test names and must be unique letters and digits.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, DamagedFile,
    ::testing::Values(
        DamagedCase{"empty", "scales.dat", ""},
        DamagedCase{"wrongHeader", "chords.dat", FileImage().header(0, "V1.00.01").bytes()},
        DamagedCase{"headerOnlyPartly", "keys.dat", "\x08V1.00"},
        DamagedCase{"shortRecords", "chords.dat",
                    FileImage().header(5).word(2).word(4).word(3).text("Major").text("M").bytes()},
        DamagedCase{"stepCountAbove12", "scales.dat",
                    FileImage().header(1).word(13).bytes() + std::string(13 * 4, '\1') + "\1x"},
        DamagedCase{"stringCountAbove12", "instruments.dat",
                    FileImage().header(1).text("Harp").word(46).word(13).word(0).word(0).bytes()},
        DamagedCase{"noStrings", "instruments.dat",
                    FileImage().header(1).text("Drum").word(46).word(0).word(0).word(0).bytes()},
        DamagedCase{"stringPairsTwo", "instruments.dat",
                    FileImage().header(1).text("Twelve").word(25).word(1).word(0).word(2).bytes()},
        DamagedCase{"stringPairsNegative", "instruments.dat",
                    FileImage().header(1).text("Twelve").word(25).word(1).word(0).word(0xFFFFFFFFu).bytes()},
        DamagedCase{"midiNoteAbove127", "instruments.dat",
                    FileImage().header(1).text("Mono").word(25).word(1).word(1).word(0).text("T").word(7).word(128)
                        .bytes()},
        DamagedCase{"midiNoteNegative", "instruments.dat",
                    FileImage().header(1).text("Mono").word(25).word(1).word(1).word(0).text("T").word(7)
                        .word(0xFFFFFFFFu).bytes()},
        DamagedCase{"midiNoteLargest", "instruments.dat",
                    FileImage().header(1).text("Mono").word(25).word(1).word(1).word(0).text("T").word(7)
                        .word(0x7FFFFFFFu).bytes()},
        DamagedCase{"keyWithFourNames", "keys.dat",
                    FileImage().header(12).word(4).text("A").text("Gx").text("Bbb").text("Q").word(0).bytes()},
        DamagedCase{"keyWithNoName", "keys.dat", FileImage().header(12).word(0).word(0).bytes()},
        DamagedCase{"textPastTheEnd", "scales.dat",
                    FileImage().header(1).word(1).word(12).raw("\x40" "abc").bytes()},
        DamagedCase{"lengthPrefixAllOnes", "chords.dat",
                    FileImage().header(1).word(0).raw("\xFF\xFF\xFF\xFF\xFF\xFF\xFF").bytes()},
        DamagedCase{"hugeRecordCount", "instruments.dat", FileImage().header(0xFFFFFFF0u).bytes()},
        DamagedCase{"negativeRecordCount", "scales.dat", FileImage().header(0xFFFFFFFFu).bytes()},
        DamagedCase{"hugeTuningCount", "instruments.dat",
                    FileImage().header(1).text("Guitar").word(25).word(6).word(0x7FFFFFFF).word(0).bytes()},
        DamagedCase{"keysOutOfOrder", "keys.dat",
                    FileImage().header(12).word(1).text("A#").word(1).bytes()},
        DamagedCase{"displayOneByteShort", "display.dat",
                    FileImage().header(0).bytes() + std::string(47, '\0')},
        DamagedCase{"preferencesShort", "preferences.dat", FileImage().header(0).word(1).bytes()},
        // The header: compared byte for byte, and all three words present.
        DamagedCase{"headerInLowerCase", "keys.dat", FileImage().header(12, "v1.00.00").bytes()},
        DamagedCase{"headerOneCharacterLonger", "scales.dat", FileImage().header(0, "V1.00.000").bytes()},
        DamagedCase{"headerOneCharacterShorter", "scales.dat", FileImage().header(0, "V1.00.0").bytes()},
        DamagedCase{"headerTextAlone", "chords.dat", std::string("\x08V1.00.00")},
        DamagedCase{"headerWithoutReservedWord", "instruments.dat", std::string("\x08V1.00.00\0\0\0\0", 13)},
        // Counts that run past the end of the file.
        DamagedCase{"scaleStepsPastTheEnd", "scales.dat", FileImage().header(1).word(7).word(2).word(2).bytes()},
        DamagedCase{"chordStepsPastTheEnd", "chords.dat", FileImage().header(1).word(2).word(4).bytes()},
        DamagedCase{"keyNamesPastTheEnd", "keys.dat", FileImage().header(12).word(3).text("A").text("Gx").bytes()},
        DamagedCase{"keysPastTheEnd", "keys.dat",
                    FileImage().header(12).word(1).text("A").word(0).word(1).text("A#").word(1).bytes()},
        DamagedCase{"tuningsPastTheEnd", "instruments.dat",
                    FileImage().header(1).text("Uke").word(24).word(1).word(2).word(0).text("One").word(0).word(57).bytes()},
        DamagedCase{"stringsPastTheEnd", "instruments.dat",
                    FileImage().header(1).text("Uke").word(24).word(3).word(1).word(0).text("One")
                        .word(0).word(57).word(3).word(60).bytes()},
        DamagedCase{"instrumentsPastTheEnd", "instruments.dat",
                    FileImage().header(2).text("Uke").word(24).word(1).word(0).word(0).bytes()},
        // Values no record may hold; counts are compared as unsigned numbers.
        DamagedCase{"chordStepCountAbove12", "chords.dat",
                    FileImage().header(1).word(13).bytes() + std::string(13 * 4, '\1') + "\1x\1x"},
        DamagedCase{"chordStepCountAllOnes", "chords.dat", FileImage().header(1).word(0xFFFFFFFFu).bytes()},
        DamagedCase{"scaleStepCountAllOnes", "scales.dat", FileImage().header(1).word(0xFFFFFFFFu).bytes()},
        DamagedCase{"stringCountAllOnes", "instruments.dat",
                    FileImage().header(1).text("Harp").word(46).word(0xFFFFFFFFu).word(0).word(0).bytes()},
        DamagedCase{"keyNameCountAllOnes", "keys.dat", FileImage().header(12).word(0xFFFFFFFFu).bytes()},
        DamagedCase{"elevenKeys", "keys.dat", keysImage(11)},
        DamagedCase{"stringPitchAbove11", "instruments.dat",
                    FileImage().header(1).text("Uke").word(24).word(1).word(1).word(0).text("One").word(12).word(60)
                        .bytes()},
        DamagedCase{"stringPitchNegative", "instruments.dat",
                    FileImage().header(1).text("Uke").word(24).word(1).word(1).word(0).text("One")
                        .word(0xFFFFFFFFu).word(60).bytes()}),
    [](const auto& info) { return std::string(info.param.name); });

// Records at the limits the readers allow are the user's, read as written.
TEST(DataFile, RecordsAtTheLimitsAreRead)
{
    // A file to write and a check of what the app made of it. The check is a function, because
    // each case looks at another list.
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        std::function<void(FretboardApp&)> check;
    };
    const Case cases[] = {
        {"scale of 12 steps", "scales.dat",
         [] {
             // Twelve steps are the most a scale may have; with thirteen the file counts as
             // damaged.
             FileImage image;
             image.header(1).word(12);
             for (int i = 0; i < 12; ++i)
                 image.word(1);
             return image.text("Chromatic").bytes();
         }(),
         [](FretboardApp& app) {
             // A fatal assertion leaves just this function, so the comparison of the file's bytes
             // after the check still runs.
             ASSERT_EQ(app.scales.size(), 1);
             EXPECT_EQ(app.scales.first()->name, "Chromatic");
             EXPECT_EQ(app.scales.first()->stepCount, 12);
             EXPECT_EQ(app.scales.first()->steps[11], 1);
         }},
        {"chord of no steps", "chords.dat", FileImage().header(1).word(0).text("Root").text("R").bytes(),
         [](FretboardApp& app) {
             // A chord may have no steps at all, while an instrument without strings is damaged.
             ASSERT_EQ(app.chords.size(), 1);
             EXPECT_EQ(app.chords.first()->name, "Root");
             EXPECT_EQ(app.chords.first()->stepCount, 0);
         }},
        {"keys of three names", "keys.dat", keysImage(12, 3),
         [](FretboardApp& app) {
             // All twelve keys must be there, since a file of eleven is damaged. The last in pitch
             // order is G#, and its three names are shown joined by a slash.
             ASSERT_EQ(app.keys.size(), 12);
             const KeyDef& gSharp = app.keys.records().back();
             EXPECT_EQ(gSharp.nameCount, 3);
             EXPECT_EQ(gSharp.displayName, "G# / G#* / G#**");
         }},
        {"twelve strings, pitches 0 and 11, no tunings after", "instruments.dat",
         [] {
             // Both ends of the pitch range are used, 0 for the even strings and 11 for the odd
             // ones. The notes count up from 40, so string 11 has pitch 11 and note 51.
             FileImage image;
             image.header(2).text("Twelve").word(24).word(12).word(1).word(0).text("Edges");
             for (int s = 0; s < 12; ++s)
                 image.word(s % 2 ? 11 : 0).word(static_cast<std::uint32_t>(40 + s));
             // The second instrument has four strings and no tunings. It comes last, so it also
             // shows that the reader found the right end of the twelve strings before it.
             return image.text("Bare").word(0).word(4).word(0).word(0).bytes();
         }(),
         [](FretboardApp& app) {
             ASSERT_EQ(app.instruments.size(), 2);
             const InstrumentDef& twelve = *app.instruments.first();
             EXPECT_EQ(twelve.stringCount, 12);
             ASSERT_EQ(twelve.tunings.size(), 1u);
             EXPECT_EQ(twelve.tunings.front().stringPitch[11], 11);
             EXPECT_EQ(twelve.tunings.front().stringNote[11], 51);
             const InstrumentDef& bare = app.instruments.records().back();
             EXPECT_EQ(bare.name, "Bare");
             EXPECT_TRUE(bare.tunings.empty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartedApp s;
        std::filesystem::create_directories(s.dir.path() + "Config");
        writeFileBytes(s.config(c.file), c.bytes);
        s.start();
        ASSERT_TRUE(s.started);
        c.check(s.app);
        // Byte for byte the same, so the file was neither taken for damaged nor written again
        // after reading.
        EXPECT_EQ(readFileBytes(s.config(c.file)), c.bytes) << "the file was replaced";
    }
}

TEST(DataFile, AUsersFileIsReadAsItIsWhateverTheDefaults)
{
    // The Pentatonic Major of earlier defaults, 2,2,3,3,2, stays the user's.
    StartedApp s;
    std::filesystem::create_directories(s.dir.path() + "Config");
    const std::string old = FileImage()
                                .header(2)
                                .word(5).word(2).word(2).word(3).word(3).word(2).text("Pentatonic Major")
                                .word(7).word(2).word(1).word(2).word(2).word(1).word(2).word(2).text("Aeolin (Mode)")
                                .bytes();
    writeFileBytes(s.config("scales.dat"), old);
    s.start();
    ASSERT_TRUE(s.started);
    ASSERT_EQ(s.app.scales.size(), 2);
    const ScaleDef& pentatonic = *s.app.scales.first();
    EXPECT_EQ(pentatonic.name, "Pentatonic Major");
    EXPECT_EQ(pentatonic.steps[3], 3);
    EXPECT_EQ(pentatonic.steps[4], 2);
    // Names are found as the file spells them; reading does not correct them.
    EXPECT_NE(findByName(s.app.scales, "Aeolin (Mode)"), nullptr);
    EXPECT_EQ(readFileBytes(s.config("scales.dat")), old);
}

TEST(DataFile, InstrumentValuesAtTheEndsOfTheirRangesAreRead)
{
    StartedApp s;
    std::filesystem::create_directories(s.dir.path() + "Config");
    FileImage image;
    // One string with note 0, the lowest allowed, and with string pairs at 1, the highest allowed.
    image.header(2).text("Mono").word(25).word(1).word(1).word(1).text("Low").word(3).word(0);
    image.text("Twelve").word(25).word(12).word(1).word(0).text("High");
    // The other end of the range: twelve strings, each with pitch 2 and note 127. A note of 128
    // would make the file damaged.
    for (int string = 0; string < 12; ++string)
        image.word(2).word(127);
    writeFileBytes(s.config("instruments.dat"), image.bytes());
    s.start();
    ASSERT_TRUE(s.started);
    ASSERT_EQ(s.app.instruments.size(), 2);
    const InstrumentDef& mono = *s.app.instruments.first();
    EXPECT_EQ(mono.stringCount, 1);
    EXPECT_EQ(mono.stringPairs, 1);
    EXPECT_EQ(mono.tunings.front().stringNote[0], 0);
    EXPECT_EQ(s.app.instruments.records().back().tunings.front().stringNote[11], 127);
    EXPECT_EQ(readFileBytes(s.config("instruments.dat")), image.bytes());
}

TEST(DataFile, SpecialFilesInPlaceOfDataFilesCountAsDamaged)
{
    const char* names[] = {"scales.dat", "preferences.dat", "instruments.dat",
                           "chords.dat", "keys.dat",        "display.dat"};
    for (const char* name : names) {
        // Once as a folder and once as a link to a device that gives zeros without end, which a
        // reader without a limit would never finish.
        for (const bool folder : {true, false}) {
            SCOPED_TRACE(std::string(name) + (folder ? " as a folder" : " linked to /dev/zero"));
            StartedApp s;
            std::filesystem::create_directories(s.dir.path() + "Config");
            if (folder)
                std::filesystem::create_directory(s.config(name));
            else
                std::filesystem::create_symlink("/dev/zero", s.config(name));
            s.start();
            ASSERT_TRUE(s.started);
            // No message for either kind, unlike a regular file with damaged contents.
            EXPECT_EQ(s.prompt.messageCount, 0);
            EXPECT_EQ(s.app.keys.size(), 12);
            EXPECT_EQ(s.app.scales.size(), 21);
            EXPECT_EQ(s.app.chords.size(), BuiltInChordCount);
            EXPECT_EQ(s.app.instruments.size(), 4);
            // This value and the display style below are defaults, so the app has usable settings
            // even when one of these two files could not be read.
            EXPECT_EQ(s.app.preferences.values.tuningNoteDelay, 500);
            EXPECT_EQ(s.app.display.values.displayStyle, StyleGraphical);
            // A folder is never replaced; the link is, by the default file.
            if (folder)
                EXPECT_TRUE(std::filesystem::is_directory(s.config(name)));
            else
                EXPECT_EQ(readFileBytes(s.config(name)).substr(0, 9), "\x08V1.00.00");
        }
    }
}

TEST(FirstStart, RemovesOnlyTheProgramsOwnStaleTemporaries)
{
    StartedApp s;
    const std::string base = s.dir.path();
    // The folders are made before the start, so that the leftovers can lie in them when it looks.
    for (const char* folder : {"Config/Backup", "Images", "Saved"})
        std::filesystem::create_directories(base + folder);
    // Each has the form of the program's temporaries: a leading dot, the name of the file it was
    // for, then the fixed tail with six characters of its own. They lie in all four folders of the
    // program.
    const std::vector<std::string> stale = {
        "Config/.scales.dat.koramund-a1B2c3.tmp", "Config/.colours.dat.koramund-XyZ789.tmp",
        "Config/Backup/.keys.dat.koramund-QWERTY.tmp", "Images/.nut.jpg.koramund-000aaa.tmp",
        "Saved/.Guitar-Standard-C-Major.jpg.koramund-k3Lm9P.tmp"};
    // The user's own copies, named as the temporaries once were.
    const std::vector<std::string> kept = {
        "Config/scales.dat.backup", "Config/chords.dat.before", "Config/keys.dat.orig01",
        "Config/Backup/keys.dat.QWERTY", "Images/wood1.jpg.custom", "Images/nut.jpg.000aaa",
        "Saved/holiday.jpg.backup", "Saved/board.png.a1B2c3", "notes.dat.a1B2c3"};
    for (const std::string& name : stale)
        writeFileBytes(base + name, "x");
    for (const std::string& name : kept)
        writeFileBytes(base + name, "x");
    // The start does the removal, so the files of both lists have to be there before it.
    s.start();
    ASSERT_TRUE(s.started);
    for (const std::string& name : stale)
        EXPECT_FALSE(std::filesystem::exists(base + name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(base + name)) << name;
}

// No home folder known: the start writes nothing, least of all into the
// working folder.
TEST(FirstStart, WithoutABaseFolderNothingIsWritten)
{
    TempDir working;
    const std::filesystem::path before = std::filesystem::current_path();
    // An empty folder becomes the working folder, so a file written to a relative path by mistake
    // would show up in it.
    std::filesystem::current_path(working.path());
    FretboardApp app;
    ScriptedPrompt prompt;
    // An empty base stands for a home folder that is not known.
    const bool started = app.start(Folders::fromBase(""), prompt);
    // Put back before the checks and before the temporary folder is removed, so that later tests
    // do not run inside a folder that is gone.
    std::filesystem::current_path(before);
    EXPECT_FALSE(started);
    EXPECT_EQ(prompt.lastText, "No home folder is known: set HOME or give --base-dir");
    EXPECT_TRUE(std::filesystem::is_empty(working.path()));
}

TEST(DataFile, EmptyListFileLoadsAsEmpty)
{
    StartedApp s;
    std::filesystem::create_directories(s.dir.path() + "Config");
    // A header with a count of 0 is a complete file. It means a list the user emptied, so the
    // built-in chords must not come back, whereas a file of no bytes is damaged.
    writeFileBytes(s.config("chords.dat"), FileImage().header(0).bytes());
    s.start();
    ASSERT_TRUE(s.started);
    EXPECT_EQ(s.app.chords.size(), 0);
    EXPECT_TRUE(s.app.chords.saveIfModified()) << "loaded, so it may be saved";
}

TEST(DataFile, BytesAfterTheLastRecordAreIgnored)
{
    StartedApp s;
    std::filesystem::create_directories(s.dir.path() + "Config");
    // The count in the header says where the records end: one scale with a single step of 12. The
    // four bytes after its name are not looked at.
    writeFileBytes(s.config("scales.dat"),
                   FileImage().header(1).word(1).word(12).text("Drone").raw("junk").bytes());
    s.start();
    ASSERT_EQ(s.app.scales.size(), 1);
    EXPECT_EQ(s.app.scales.first()->name, "Drone");
}

TEST(DataFile, UnwritableConfigFolderRefusesTheStartNamingScales)
{
    StartedApp s;
    // A plain file where the folder should be: nothing can be created in
    // it, even by root.
    writeFileBytes(s.dir.path() + "Config", "");
    s.start();
    EXPECT_FALSE(s.started);
    EXPECT_TRUE(s.app.startupFailed);
    // One message, although no data file could be made in that place: the start gives up and does
    // not go on to tell of each file.
    EXPECT_EQ(s.prompt.messageCount, 1);
    EXPECT_EQ(s.prompt.lastText, "Configuration file error in " + s.dir.path() + "Config/scales.dat: " + s.dir.path()
                                     + "Config is not a folder");
    EXPECT_EQ(s.prompt.lastIcon, Prompt::Icon::Stop);
    EXPECT_FALSE(s.app.scales.saveIfModified()) << "never loaded, so never saved";
    // The preferences were not loaded either, so saving them is refused just as for the scales.
    EXPECT_FALSE(s.app.preferences.saveIfModified());
}

TEST(DataFile, SaveIfModifiedWritesOnlyLoadedAndChangedSets)
{
    TempDir dir;
    ScalesFile never;
    never.setConfigFolder(dir.path());
    // Marked as changed but never loaded. The refusal keeps an empty list from being written over
    // a file that was not read.
    never.setModified();
    EXPECT_FALSE(never.saveIfModified());
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "scales.dat"));

    DisplaySettings display;
    display.setConfigFolder(dir.path());
    ASSERT_TRUE(display.load());
    // The load made the file. With it removed, a save that writes anything would be seen, because
    // the file would be there again.
    std::filesystem::remove(dir.path() + "display.dat");
    // Nothing to save counts as success, so true does not mean that a file was written.
    EXPECT_TRUE(display.saveIfModified());
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "display.dat"));
    display.values.leftHanded = 1;
    // The values are plain fields and a change to them is not noticed, so it has to be marked
    // before saveIfModified() will write it.
    display.setModified();
    EXPECT_TRUE(display.saveIfModified());
    // A successful save takes the mark away again, so the next call has nothing to write.
    EXPECT_FALSE(display.isModified());
    EXPECT_EQ(readFileBytes(dir.path() + "display.dat").size(), 65u);
}

TEST(DataFile, FailedSaveKeepsTheOldFileWhole)
{
    TempDir dir;
    ChordsFile chords;
    chords.setConfigFolder(dir.path());
    // The folder is empty, so this load writes the default file that the failed save must leave
    // alone.
    ASSERT_TRUE(chords.load());
    std::string before = readFileBytes(dir.path() + "chords.dat");
    // The folder named here does not exist, so the save has nowhere to put its file.
    chords.setConfigFolder(dir.path() + "missing/");
    EXPECT_FALSE(chords.save());
    EXPECT_EQ(readFileBytes(dir.path() + "chords.dat"), before);
    // No temporary file is left behind.
    int files = 0;
    for (auto& entry : std::filesystem::directory_iterator(dir.path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST(ResourceFile, WritesReleasesAndReportsMissingResources)
{
    TempDir dir;
    {
        // The inner block ends the life of the object, which is what deletes a file written as
        // temporary.
        ResourceFile file;
        EXPECT_EQ(file.setSource(213, ResourceFile::TypeJpeg), 0);
        // The second argument marks the file as temporary. The calls return 0 for success and
        // another number for a failure.
        EXPECT_EQ(file.writeTo(dir.path() + "nut.jpg", true), 0);
        EXPECT_TRUE(std::filesystem::exists(dir.path() + "nut.jpg"));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "nut.jpg")) << "temporary file kept";

    ResourceFile kept;
    kept.setSource(228, ResourceFile::TypeConfig);
    EXPECT_EQ(kept.writeTo(dir.path() + "keys.dat", false), 0);
    // Releasing deletes nothing here, because the file was not written as temporary.
    EXPECT_EQ(kept.release(), 0);
    // Compared with the blob as it ships and not as saved: this class copies the bytes and leaves
    // the reserved word alone.
    EXPECT_EQ(readFileBytes(dir.path() + "keys.dat"), blob(228));

    ResourceFile missing;
    missing.setSource(999, ResourceFile::TypeConfig);
    // An id without a resource is reported by the write, so its result has to be checked even
    // after the source was set. No empty file is left behind.
    EXPECT_NE(missing.writeTo(dir.path() + "none.dat", false), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "none.dat"));

    ResourceFile badType;
    // A type that is none of the known ones, with an id that does exist, so the failure comes from
    // the type.
    badType.setSource(228, 7);
    EXPECT_NE(badType.writeTo(dir.path() + "bad.dat", false), 0);

    ResourceFile unwritable;
    unwritable.setSource(228, ResourceFile::TypeConfig);
    // Folders that are missing on the way are not created; the write fails instead.
    EXPECT_NE(unwritable.writeTo(dir.path() + "no/such/folder/keys.dat", false), 0);
}
