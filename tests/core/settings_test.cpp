/*
 * Checks how display settings, preferences and the colour table pass between memory and their
 * files. Most of the settings tests build a file from a header and 32-bit words, load it through
 * the settings object and compare fields; some save again and compare the stored words or bytes.
 * The folder has to be set before the load, because the file's path derives from it. Preferences
 * are limited to ranges as they are read, while display values are kept as stored.
 */
#include "DataFixtures.h"
#include "DefaultData.h"

#include <climits>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Skips the 17 bytes ahead of the body and reads the rest as signed 32-bit words; fewer than four
// bytes left at the end are ignored. The file must hold at least 17 bytes, because the subtraction
// is unsigned.
std::vector<std::int32_t> bodyWords(const std::string& file)
{
    std::vector<std::int32_t> words;
    ArchiveReader reader({reinterpret_cast<const std::uint8_t*>(file.data()) + 17, file.size() - 17});
    while (reader.remaining() >= 4)
        words.push_back(reader.readI32());
    return words;
}

} // namespace

TEST(Settings, DefaultsAreWrittenAtFirstStart)
{
    DefaultData data;
    const DisplayRecord& d = data.app.display.values;
    EXPECT_EQ(d.displayStyle, StyleGraphical);
    EXPECT_EQ(d.inlays, 2);
    EXPECT_EQ(d.wood, 1);
    EXPECT_EQ(d.noteLabels, LabelNoteNames) << "a new base folder's board reads the notes' names";
    EXPECT_EQ(d.leftHanded, 0);
    // Compares the stored words themselves, which also fixes their order: inlays is the third word
    // and wood the fourth.
    EXPECT_EQ(bodyWords(readFileBytes(data.app.display.filePath())),
              (std::vector<std::int32_t>{0, 2, 2, 1, 1, 1, 1, 1, 0, 0, 1, 0}));

    const PreferenceRecord& p = data.app.preferences.values;
    EXPECT_EQ(p.velocity, 127);
    EXPECT_EQ(p.midiDevice, 0);
    EXPECT_EQ(p.autoNoteNaming, 1) << "a new base folder spells as a musician writes";
    EXPECT_EQ(bodyWords(readFileBytes(data.app.preferences.filePath())),
              (std::vector<std::int32_t>{1, 0, 500, 100, 200, 127, 1000, 1, 1, 1, 1, 0, 1}));
}

TEST(Settings, PreferencesBodyOrderDiffersFromFieldOrder)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path() + "Config");
    FileImage image;
    image.header(3);
    // Thirteen words in file order. The first is loadColoursAtStartup, the second midiDevice and
    // the sixth velocity, so a reader that followed the order of the fields would put 2 or 90 in
    // the wrong place.
    for (std::uint32_t v : {0u, 2u, 501u, 101u, 201u, 90u, 1500u, 7u, 0u, 0u, 0u, 1u, 1u})
        image.word(v);
    writeFileBytes(dir.path() + "Config/preferences.dat", image.bytes());

    PreferenceSettings prefs;
    prefs.setConfigFolder(dir.path() + "Config/");
    ASSERT_TRUE(prefs.load());
    EXPECT_EQ(prefs.values.midiDevice, 2);
    EXPECT_EQ(prefs.values.loadColoursAtStartup, 0);
    EXPECT_EQ(prefs.values.velocity, 90);
    EXPECT_EQ(prefs.values.flatToolbarButtons, 0);
    EXPECT_EQ(prefs.values.warnOnInstrumentDelete, 0);
    EXPECT_EQ(prefs.values.autoChordVoicing, 1);
    EXPECT_EQ(prefs.values.autoNoteNaming, 1);
    // The count comes from the header written above, not from the number of words in the body.
    EXPECT_EQ(prefs.getRecordCount(), 3);
    ASSERT_TRUE(prefs.save());
    std::vector<std::int32_t> saved = bodyWords(readFileBytes(prefs.filePath()));
    // The file held 7 in this place, so the save does not carry the loaded value through.
    EXPECT_EQ(saved[7], 1) << "the eighth value is written as 1";
    EXPECT_EQ(saved[6], 1500);
}

TEST(Settings, TimingsAndVelocityAreLimitedToThePreferencesRanges)
{
    struct Case {
        std::int32_t stored;
        std::vector<std::int32_t> read; // tuning delay, chord delay, scale duration, velocity, note duration
    };
    // The values lie at and beyond the limits: 5 to 2000 for the two delays and the scale
    // duration, 1 to 127 for velocity, 50 to 9999 for note duration. With 2001 the first three
    // drop to 2000 and velocity to 127, but the note duration stays 2001.
    const Case cases[] = {
        {INT32_MIN, {5, 5, 5, 1, 50}},
        {-1, {5, 5, 5, 1, 50}},
        {0, {5, 5, 5, 1, 50}},
        {128, {128, 128, 128, 127, 128}},
        {2001, {2000, 2000, 2000, 127, 2001}},
        {1 << 30, {2000, 2000, 2000, 127, 9999}},
        {INT32_MAX, {2000, 2000, 2000, 127, 9999}},
    };
    for (const Case& c : cases) {
        TempDir dir;
        FileImage image;
        image.header(0);
        image.word(1).word(0); // colours at start-up, no device
        // The same value goes into all five limited words. The cast keeps the bits, so -1 is
        // stored as 0xFFFFFFFF and reads back as -1 before it is limited.
        for (int i = 0; i < 5; ++i)
            image.word(static_cast<std::uint32_t>(c.stored));
        // Six more words complete the thirteen of a preferences body: 2 + 5 + 6.
        for (std::uint32_t v : {1u, 1u, 1u, 1u, 0u, 0u})
            image.word(v);
        writeFileBytes(dir.path() + "preferences.dat", image.bytes());
        PreferenceSettings prefs;
        prefs.setConfigFolder(dir.path());
        ASSERT_TRUE(prefs.load());
        const PreferenceRecord& p = prefs.values;
        EXPECT_EQ(std::vector<std::int32_t>({p.tuningNoteDelay, p.chordNoteDelay, p.scaleNoteDuration,
                                             p.velocity, p.noteDuration}),
                  c.read)
            << c.stored;
    }
}

TEST(Settings, StoredValuesAreNotRangeChecked)
{
    TempDir dir;
    FileImage image;
    image.header(0);
    for (std::uint32_t v : {5u, 2u, 7u, 9u, 1u, 1u, 1u, 1u, 0u, 0u, 2u, 0u})
        image.word(v);
    writeFileBytes(dir.path() + "display.dat", image.bytes());
    DisplaySettings display;
    display.setConfigFolder(dir.path());
    ASSERT_TRUE(display.load());
    EXPECT_EQ(display.values.inlays, 7);
    EXPECT_EQ(display.values.wood, 9);
    EXPECT_EQ(display.values.reserved, 5);
    // No field was changed after the load, so the record is marked by hand to make saveIfModified
    // write it. The file must then come out byte for byte as it was, the reserved word 5 included.
    display.setModified();
    ASSERT_TRUE(display.saveIfModified());
    EXPECT_EQ(readFileBytes(dir.path() + "display.dat"), image.bytes());
}

TEST(Settings, StylePresetsAndFieldNames)
{
    DisplaySettings display;
    display.applySimpleStyle();
    const DisplayRecord& d = display.values;
    EXPECT_EQ(std::vector<int>({d.displayStyle, d.graphicalFlag, d.inlays, d.wood, d.graphicalStrings,
                                d.graphicalFrets, d.monochromeNotes}),
              std::vector<int>({1, 0, 1, 0, 0, 0, 1}));
    display.applyGraphicalStyle();
    DisplayRecord defaults;
    // Comparing the whole record shows that the graphical preset undoes every change of the simple
    // one, also in fields not listed above.
    EXPECT_EQ(std::memcmp(&display.values, &defaults, sizeof defaults), 0);
    EXPECT_EQ(DisplaySettings::fieldByName("leftHanded"), &DisplayRecord::leftHanded);
    EXPECT_EQ(DisplaySettings::fieldByName("nosuch"), nullptr);
    EXPECT_EQ(PreferenceParameters[0].defaultValue, 70);
    EXPECT_EQ(PreferenceParameters[1].maximum, 9999);
}

TEST(ColourTable, FileInConfigFolderWithTheBuiltInColours)
{
    DefaultData data;
    ColourTable& colours = data.app.colours;
    EXPECT_EQ(colours.filePath(), data.dir.path() + "Config/colours.dat");
    EXPECT_FALSE(std::filesystem::exists(colours.filePath())) << "written on the first colour load";
    colours.loadColourTable(true);
    std::string file = readFileBytes(colours.filePath());
    // 22 colours of four bytes each.
    ASSERT_EQ(file.size(), 88u);
    // The lowest byte comes first: C9 DF BD 00 is the colour 0x00BDDFC9 checked below. The
    // explicit length is needed because the bytes contain zeros, at which a plain C string would
    // end.
    EXPECT_EQ(file.substr(0, 12), std::string("\xC9\xDF\xBD\0\0\0\0\0\xDC\x92\xA0\0", 12));
    EXPECT_EQ(file.substr(84), std::string("\x80\x80\x80\0", 4));

    EXPECT_EQ(colours.colour(0), 0x00BDDFC9u);
    EXPECT_EQ(colours.colour(1), 0u);
    // The note colours begin at the third entry of the table.
    EXPECT_EQ(colours.noteColour(0), colours.colour(2));
    EXPECT_EQ(colours.noteColour(11), 0x0025A3A7u);
}

TEST(ColourTable, LoadAtStartupOffIgnoresTheFileAndShortFilesSupplyWhatTheyHold)
{
    DefaultData data;
    ColourTable& colours = data.app.colours;
    // Seven bytes hold one whole colour and three bytes of a second. The incomplete one is not
    // used, so entry 1 keeps its default.
    writeFileBytes(colours.filePath(), std::string("\x01\x02\x03\x00\x04\x05\x06", 7));
    colours.loadColourTable(false);
    EXPECT_EQ(colours.values(), ColourTable::Defaults);
    colours.loadColourTable(true);
    EXPECT_EQ(colours.colour(0), 0x00030201u);
    EXPECT_EQ(colours.colour(1), ColourTable::Defaults[1]);
}
