/*
 * Checks the music model: the pitch ring, the degrees and labels of scales and chords, and the
 * record lists of scales and instruments. The tests look built-in records up by name in a
 * DefaultData of their own, or fill a small ChordDef by hand, and compare the results with values
 * worked out on paper. Pitch classes count semitones up from A, so A is 0, C is 3 and G# is 11.
 * Steps are intervals from one note to the next, so a note's distance from the root is the sum of
 * the steps before it.
 */
#include "DefaultData.h"
#include "music/Degree.h"
#include "music/ScaleDegreeLabels.h"
#include "support/NamedRecords.h"

#include <gtest/gtest.h>

TEST(PitchClass, MidiNotesAndRing)
{
    // Note 57 is an A, pitch class 0, so 64 gives 64 - 57 = 7. Note 0 lies 57 below that A and
    // must still land in 0 to 11: -57 + 60 = 3.
    EXPECT_EQ(pitchOfMidiNote(64), 7);
    EXPECT_EQ(pitchOfMidiNote(0), 3);
    EXPECT_EQ(pitchOfMidiNote(57), 0);
    // This numbering puts note 60 in octave 5, which is 60 / 12, not in octave 4 as some
    // conventions do.
    EXPECT_EQ(octaveOfMidiNote(60), 5);
    DefaultData data;
    KeysFile& keys = data.app.keys;
    // The keys form a ring of twelve: G# (11) is followed by A (0), and 14 steps up from G (10)
    // reach 24, which wraps to 0. findKey does not wrap, so 12 finds no key.
    EXPECT_EQ(keys.nextKey(data.key("G#")).pitch, 0);
    EXPECT_EQ(keys.prevKey(data.key("A")).pitch, 11);
    EXPECT_EQ(keys.advanceKey(data.key("G"), 14).pitch, 0);
    EXPECT_EQ(keys.findKey(12), nullptr);
    EXPECT_EQ(keys.keyName(4), "C#");
    EXPECT_EQ(data.key("A").displayName, "A / Gx / Bbb");
    // Cbb is C lowered by two semitones, 3 - 2 = 1, so this spelling finds the same key as A# and
    // Bb.
    EXPECT_EQ(data.key("Cbb").pitch, 1);
}

TEST(DegreeOf, ScalesAndChords)
{
    DefaultData data;
    const ScaleDef& major = data.scale("Major");
    // Degrees count from 1, and 0 means the pitch is not in the scale. From C (3) the steps 2 and
    // 2 reach 7, the third note; 9 falls between the notes 8 and 10.
    EXPECT_EQ(degreeOf(3, major.steps.data(), major.stepCount, 7), 3);
    EXPECT_EQ(degreeOf(3, major.steps.data(), major.stepCount, 9), 0);
    const ChordDef& seventh = data.chord("7th");
    EXPECT_EQ(degreeOf(0, seventh.steps.data(), seventh.stepCount, 10), 4);
    // Labels are indexed from the root at 0, so the label of degree 4 is at index 3.
    EXPECT_EQ(seventh.degreeLabels[3], "b7");

    // A chord without steps still has its root: one label, and degree 1 for the root's own pitch.
    ChordDef single;
    assignChordLabels(single);
    EXPECT_EQ(single.degreeLabels[0], "R");
    EXPECT_EQ(single.degreeLabels[1], "");
    EXPECT_EQ(degreeOf(5, single.steps.data(), 0, 5), 1);
    EXPECT_EQ(degreeOf(5, single.steps.data(), 0, 6), 0);
}

TEST(ChordLabels, DefaultChords)
{
    // The label follows the distance from the root, not the chord's name: the top tone of the
    // 13th, 21 semitones up, reads 13, while the same pitch class inside the octave, 9 semitones
    // up, reads 6 in the Major 13th.
    struct Case {
        const char* chord;
        const char* labels;
    };
    const Case cases[] = {
        {"Major", "R 3 5"},        {"Minor", "R b3 5"},        {"Augmented", "R 3 #5"},
        {"Diminished", "R b3 b5"}, {"Major 7th b5th", "R 3 b5 7"}, {"Major 13th", "R 2 3 5 6 7"},
        {"Minor 7th b5th", "R b3 b5 b7"},
        // Tones above the octave read as extensions.
        {"9th", "R 3 5 b7 9"},        {"13th", "R 3 5 b7 9 13"},      {"7th #9th", "R 3 5 b7 #9"},
        {"7th b9th", "R 3 5 b7 b9"},  {"Minor 11th", "R b3 5 b7 9 11"}, {"7th #11th", "R 3 5 b7 #11"},
        {"7th b13th", "R 3 5 b7 b13"}, {"Major add 11th", "R 3 5 11"},  {"6th add 9th", "R 3 5 6 9"},
    };
    DefaultData data;
    for (const Case& c : cases) {
        const ChordDef& chord = data.chord(c.chord);
        std::string labels;
        // The root takes no step, so a chord has stepCount + 1 labels and the loop includes
        // stepCount itself.
        for (int i = 0; i <= chord.stepCount; ++i)
            labels += (i ? " " : "") + chord.degreeLabels[i];
        EXPECT_EQ(labels, c.labels) << c.chord;
    }
    ChordDef wide;
    // These steps add up to 12, 23 and 24 semitones: the octave, the last distance with a label
    // and the first one without.
    wide.stepCount = 3;
    wide.steps[0] = 12;
    wide.steps[1] = 11;
    wide.steps[2] = 1;
    assignChordLabels(wide);
    EXPECT_EQ(wide.degreeLabels[1], "R") << "an octave is the root, never b9";
    EXPECT_EQ(wide.degreeLabels[2], "7");
    EXPECT_EQ(wide.degreeLabels[3], "") << "no label above 23 semitones";
}

TEST(ChordLabels, AnOctaveUpIsTheRootThenTheExtensions)
{
    const std::pair<int, const char*> extensions[] = {{12, "R"},  {13, "b9"},  {14, "9"},  {15, "#9"},
                                                      {17, "11"}, {18, "#11"}, {20, "b13"}, {21, "13"}};
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
    // addresses.
    for (auto [semitones, label] : extensions)
        EXPECT_STREQ(intervalLabel(semitones), label) << semitones;
}

TEST(RecordList, RemovingEveryRecordLeavesNone)
{
    DefaultData data;
    ScalesFile& scales = data.app.scales;
    while (scales.size() > 1)
        scales.remove(scales.first()->id);
    // With one record left, this removal empties the list, after which first() must give a null
    // pointer.
    scales.remove(scales.first()->id);
    // The record count is set separately from the list, so it is brought into line with the size,
    // now 0, before it is read.
    scales.setRecordCount(scales.size());
    EXPECT_EQ(scales.first(), nullptr);
    EXPECT_EQ(scales.getRecordCount(), 0);
}

// The names of a list's records, or of an instrument's tunings, in order.
template <typename Records>
std::vector<std::string> namesOf(const Records& records)
{
    // The names are copied, so a list taken before a move still shows the old order afterwards.
    std::vector<std::string> names;
    for (const auto& record : records)
        names.push_back(record.name);
    return names;
}

// A move is one place at a time and never past either end: Move Up on the
// first entry and Move Down on the last leave the order as it was.
TEST(RecordList, MovesOnePlaceAndNeverPastEitherEnd)
{
    DefaultData data;
    ScalesFile& scales = data.app.scales;
    const std::vector<std::string> before = namesOf(scales.records());
    // An id stays with its record, not with its place, so the same id can move the record down and
    // then back up.
    const RecordId first = scales.first()->id;
    const RecordId last = scales.records().back().id;
    EXPECT_FALSE(scales.move(first, -1));
    EXPECT_FALSE(scales.move(last, 1));
    EXPECT_EQ(namesOf(scales.records()), before);

    std::vector<std::string> swapped = before;
    std::swap(swapped[0], swapped[1]);
    EXPECT_TRUE(scales.move(first, 1));
    EXPECT_EQ(namesOf(scales.records()), swapped);
    EXPECT_TRUE(scales.move(first, -1));
    EXPECT_EQ(namesOf(scales.records()), before);
}

TEST(Instruments, ATuningMovesOnePlaceAndNeverPastEitherEnd)
{
    DefaultData data;
    // This is a copy, so the moves below leave the instrument in the list as it was.
    InstrumentDef guitar = *data.app.instruments.first();
    const std::vector<std::string> before = namesOf(guitar.tunings);
    // The swap below reaches for the last but one name; with fewer than two, size() - 2 would wrap
    // round to a huge index.
    ASSERT_GE(before.size(), 2u);
    EXPECT_FALSE(guitar.moveTuning(guitar.tunings.front().id, -1));
    EXPECT_FALSE(guitar.moveTuning(guitar.tunings.back().id, 1));
    EXPECT_EQ(namesOf(guitar.tunings), before);

    std::vector<std::string> swapped = before;
    std::swap(swapped[swapped.size() - 2], swapped.back());
    EXPECT_TRUE(guitar.moveTuning(guitar.tunings.back().id, -1));
    EXPECT_EQ(namesOf(guitar.tunings), swapped);
}

TEST(Instruments, DefaultsReadAsDescribed)
{
    DefaultData data;
    const InstrumentDef& mandolin = *findByName(data.app.instruments, "Mandolin");
    EXPECT_EQ(mandolin.stringPairs, 1);
    ASSERT_EQ(mandolin.tunings.size(), 1u);
    const TuningDef& tuning = mandolin.tunings.front();
    EXPECT_EQ(tuning.owner, &mandolin);
    // Four courses use slots 0 to 3. The rest must hold -1, because 0 is a real value in both
    // arrays: pitch class A and MIDI note 0.
    for (int s = 4; s < 12; ++s) {
        EXPECT_EQ(tuning.stringPitch[s], -1);
        EXPECT_EQ(tuning.stringNote[s], -1);
    }
    const InstrumentDef& guitar = *data.app.instruments.first();
    EXPECT_EQ(guitar.tuningCount, 9);
}

TEST(Instruments, BuiltInOpenTuningsSoundTheirChords)
{
    struct Case {
        const char* tuning;
        std::array<int, 6> notes; // from string 0, the highest
    };
    const Case cases[] = {
        {"Open A", {64, 61, 57, 52, 45, 40}}, // E-A-E-A-C#-E
        {"Open B", {59, 54, 51, 47, 42, 35}}, // B-F#-B-D#-F#-B
        {"Open E", {64, 59, 56, 52, 47, 40}},
    };
    DefaultData data;
    const InstrumentDef& guitar = *findByName(data.app.instruments, "Guitar");
    for (const Case& c : cases) {
        const TuningDef& tuning = *guitar.findTuning(c.tuning);
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(tuning.stringNote[s], c.notes[s]) << c.tuning << " string " << s;
    }
    // The text runs from the lowest string up, the reverse of the array order: 40 is the first E
    // and 64 the last.
    EXPECT_EQ(InstrumentDef::stringNamesText(*guitar.findTuning("Open A"), 6), "E-A-E-A-C#-E");
    // The names drawn and the notes played agree in every built-in tuning.
    for (const InstrumentDef& instrument : data.app.instruments.records()) {
        for (const TuningDef& tuning : instrument.tunings) {
            // Each string stores its pitch class and its MIDI note side by side, so a tuning
            // edited in one must be edited in the other: a note of 61 needs pitch 4, C#.
            for (int s = 0; s < instrument.stringCount; ++s)
                EXPECT_EQ(tuning.stringPitch[s], pitchOfMidiNote(tuning.stringNote[s]))
                    << instrument.name << " " << tuning.name << " string " << s;
        }
    }
}

TEST(Scales, BuiltInScalesAreNamedAndStepped)
{
    DefaultData data;
    const ScaleDef& pentatonic = data.scale("Pentatonic Major");
    ASSERT_EQ(pentatonic.stepCount, 5);
    EXPECT_EQ((std::vector<int>(pentatonic.steps.begin(), pentatonic.steps.begin() + 5)),
              (std::vector<int>{2, 2, 3, 2, 3}));
    EXPECT_NE(findByName(data.app.scales, "Aeolian (Mode)"), nullptr);
    // A scale's last step leads back to the root an octave up, so the steps add up to 12 and there
    // are as many steps as notes. Chords have no such closing step.
    for (const ScaleDef& scale : data.app.scales.records()) {
        int sum = 0;
        for (int i = 0; i < scale.stepCount; ++i)
            sum += scale.steps[i];
        EXPECT_EQ(sum, 12) << scale.name;
    }
}

TEST(Instruments, WriteAndReadBackGiveTheSameRecords)
{
    DefaultData data;
    InstrumentsFile& instruments = data.app.instruments;
    InstrumentDef harp;
    harp.name = "Lyre";
    harp.stringCount = 3;
    harp.midiProgram = 46;
    instruments.append(harp);
    instruments.setRecordCount(instruments.size());
    ASSERT_TRUE(instruments.save());

    InstrumentsFile again;
    // The second list must be pointed at the same folder before it loads, or it would not read
    // what was just saved.
    again.setConfigFolder(instruments.configFolder());
    ASSERT_TRUE(again.load());
    ASSERT_EQ(again.size(), 5);
    auto a = instruments.records().begin();
    for (const InstrumentDef& b : again.records()) {
        EXPECT_EQ(a->name, b.name);
        EXPECT_EQ(a->stringCount, b.stringCount);
        EXPECT_EQ(a->midiProgram, b.midiProgram);
        EXPECT_EQ(a->stringPairs, b.stringPairs);
        // An assertion that ends the test here keeps ta from running past the end of the shorter
        // list.
        ASSERT_EQ(a->tunings.size(), b.tunings.size());
        auto ta = a->tunings.begin();
        for (const TuningDef& tb : b.tunings) {
            EXPECT_EQ(ta->name, tb.name);
            EXPECT_EQ(ta->stringPitch, tb.stringPitch);
            EXPECT_EQ(ta->stringNote, tb.stringNote);
            // The owner must point at the newly loaded instrument. The loop takes b by reference
            // for this reason: a copy would have another address.
            EXPECT_EQ(tb.owner, &b);
            ++ta;
        }
        ++a;
    }
    EXPECT_TRUE(findByName(again, "Lyre")->tunings.empty());
}

// With seven notes, each keeps the number of its place and is compared with the major scale: the
// fourth note of Lydian, 6 semitones up, is #4. With any other count the distance alone decides,
// so 6 semitones read b5 in Blues Minor and 8 read #5 in Whole Tone, though the sixth note of
// Minor, also 8 up, is b6.
TEST(ScaleDegreeLabels, SevenNotesAgainstTheMajorScaleOthersByInterval)
{
    struct Case {
        const char* scale;
        const char* labels;
    };
    const Case cases[] = {
        {"Major", "R 2 3 4 5 6 7"},
        {"Minor", "R 2 b3 4 5 b6 b7"},
        {"Lydian (Mode)", "R 2 3 #4 5 6 7"},
        {"Locrian (Mode)", "R b2 b3 4 b5 b6 b7"},
        {"Spanish", "R b2 3 4 5 b6 b7"},
        {"Harmonic Minor", "R 2 b3 4 5 b6 7"},
        {"Pentatonic Minor", "R b3 4 5 b7"},
        {"Whole Tone", "R 2 3 b5 #5 b7"},
        {"Blues Minor", "R b3 4 b5 5 b7"},
        {"Diminished", "R 2 b3 4 b5 #5 6 7"},
    };
    DefaultData data;
    for (const Case& c : cases) {
        const ScaleDef& scale = data.scale(c.scale);
        std::string labels;
        for (const std::string& label : scaleDegreeLabels(scale.steps.data(), scale.stepCount))
            labels += (labels.empty() ? "" : " ") + label;
        EXPECT_EQ(labels, c.labels) << c.scale;
    }
}
