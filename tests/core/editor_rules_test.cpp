// The customise editors' rules that need no widget: tone buttons and steps,
// string names, MIDI notes of a tuning, string counts, list rows, note
// captions and the numeric preferences.
#include "config/PreferenceParameters.h"
#include "music/InstrumentDef.h"
#include "music/LeadingNumber.h"
#include "music/ListRowChoice.h"
#include "music/MidiNoteCaption.h"
#include "music/StringCount.h"
#include "music/StringNames.h"
#include "music/ToneLabels.h"
#include "music/ToneSteps.h"
#include "music/TuningNotes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The index into the mask is the distance above the root in semitones, so {4, 7} sets entries 4
// and 7. Nothing checks the numbers, so a case may list only indexes the mask has.
ToneMask tones(const std::vector<int>& semitones)
{
    ToneMask mask{};
    for (int k : semitones)
        mask[k] = true;
    return mask;
}

// Reads a mask back in rising order, which undoes tones() for a sorted list. Entry 0 is not looked
// at, since the buttons count from 1, so a test built on this would not notice a mark on the root.
std::vector<int> chosen(const ToneMask& mask)
{
    std::vector<int> semitones;
    for (int k = 1; k <= ToneButtonCount; ++k) {
        if (mask[k])
            semitones.push_back(k);
    }
    return semitones;
}

// The label function comes in as a pointer so that the chord and scale tables go through the same
// loop. Element 0 of the result belongs to button 1.
std::vector<std::string> labels(std::string (*label)(int, int), int choice)
{
    std::vector<std::string> result;
    for (int k = 1; k <= ToneButtonCount; ++k)
        result.push_back(label(choice, k));
    return result;
}

// Standard guitar tuning, string 0 (high E) first: E B G D A E.
const StringPitches StandardGuitar = {7, 2, 10, 5, 0, 7, -1, -1, -1, -1, -1, -1};

// From the last string to the first, as the editor's texts list them.
std::vector<int> lowToHigh(const StringNotes& notes, int stringCount)
{
    std::vector<int> result;
    // The index is signed so that the loop can end below string 0.
    for (int s = stringCount - 1; s >= 0; --s)
        result.push_back(notes[s]);
    return result;
}

} // namespace

// A chord step is the gap between neighbouring tones, counted from the root: 2, 4, 7, 11 gives 2,
// 4-2=2, 7-4=3 and 11-7=4. No step leads back to the octave, so a chord without tones has no steps
// and its text is the bare "R".
TEST(ToneButtons, ChordStepsAndIntervalsFromTheChosenTones)
{
    struct Case {
        std::vector<int> tones;
        std::vector<int> steps;
        const char* intervals;
    };
    for (const Case& c : std::vector<Case>{
             {{4, 7}, {4, 3}, "R,3,5"},
             {{2, 4, 7, 11}, {2, 2, 3, 4}, "R,2,3,5,7"},
             {{}, {}, "R"},
             {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, std::vector<int>(11, 1),
              "R,b2,2,b3,3,4,b5,5,#5,6,b7,7"},
         }) {
        std::vector<int> steps = chordStepsOfTones(tones(c.tones));
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(chordIntervalText(steps), c.intervals);
        // Adding the steps up again must give back the tones the case began with, so the two
        // conversions are held to each other as well as to the table.
        EXPECT_EQ(chosen(tonesOfSteps(steps)), c.tones);
    }
}

// Unlike a chord, a scale gets a last step up to the octave: after the tone at 11 comes 12-11=1,
// and the seven steps of the major scale add up to 12.
TEST(ToneButtons, ScaleStepsCloseTheOctave)
{
    std::vector<int> major = scaleStepsOfTones(tones({2, 4, 5, 7, 9, 11}));
    EXPECT_EQ(major, (std::vector<int>{2, 2, 1, 2, 2, 2, 1}));
    EXPECT_EQ(scaleStepText(major), "2,2,1,2,2,2,1");
    // The closing sum of 12 has no button: the stars fall under "3", "5",
    // "6", "8", "10" and "12", the columns of 2, 4, 5, 7, 9 and 11 semitones.
    EXPECT_EQ(chosen(tonesOfSteps(major)), (std::vector<int>{2, 4, 5, 7, 9, 11}));

    // With no tone chosen the closing step covers the whole octave. Its sum of 12 lies past the
    // last button, so converting back marks nothing.
    std::vector<int> rootOnly = scaleStepsOfTones(tones({}));
    EXPECT_EQ(rootOnly, std::vector<int>{12});
    EXPECT_EQ(scaleStepText(rootOnly), "12");
    EXPECT_TRUE(chosen(tonesOfSteps(rootOnly)).empty());
}

// A local struct is passed in, so stepsOf and setSteps may ask no more of a definition than its
// stepCount and steps members. The two 9s lie past the count of 2 and must not reach the interval
// text.
TEST(ToneButtons, StepsOfADefinitionAreItsStoredCount)
{
    struct Definition {
        int stepCount;
        std::array<int, 12> steps;
    } chord{2, {4, 3, 9, 9}};
    EXPECT_EQ(chordIntervalText(stepsOf(chord)), "R,3,5");
    setSteps(chord, {2, 2});
    EXPECT_EQ(chord.stepCount, 2);
    // Entry 2 held a 9 before the call. Storing a shorter list must also clear the entries after
    // it, not just lower the count.
    EXPECT_EQ(chord.steps[2], 0);
    // Steps from a damaged file that run past the buttons find none.
    chord = {3, {11, 11, 11}};
    // The running sums are 11, 22 and 33, and of these 11 alone has a button.
    EXPECT_EQ(chosen(tonesOfSteps(stepsOf(chord))), std::vector<int>{11});
    // In the text the same sums read as 7, then #13 for 22, then an empty name for 33, which still
    // gets its comma.
    EXPECT_EQ(chordIntervalText(stepsOf(chord)), "R,7,#13,");
}

// Entry k of the upper mask stands for 12+k semitones. The steps 4, 3, 3, 4 reach 4, 7, 10 and 14,
// so the last tone lands in the upper mask at 14-12=2.
TEST(ToneButtons, ExtensionsAreTheOctaveAbove)
{
    // A 9th: the 3rd, 5th and b7th, then the 9th fourteen semitones up.
    const std::vector<int> ninth = {4, 3, 3, 4};
    ChordTones tones = chordTonesOfSteps(ninth);
    EXPECT_EQ(chosen(tones.lower), (std::vector<int>{4, 7, 10}));
    EXPECT_EQ(chosen(tones.upper), std::vector<int>{2});
    // Going back, the gap is measured across the two masks: from 10 in the lower to 12+2=14 in the
    // upper is the last step of 4.
    EXPECT_EQ(chordStepsOfTones(tones), ninth);
    EXPECT_EQ(chordIntervalText(ninth), "R,3,5,b7,9");

    // An add 11 has nothing between its 5th and its 11th.
    tones = {};
    // Entry 5 of the upper mask is 17 semitones above the root, ten above the lower tone at 7,
    // hence the single step of 10.
    tones.lower[4] = tones.lower[7] = tones.upper[5] = true;
    EXPECT_EQ(chordStepsOfTones(tones), (std::vector<int>{4, 3, 10}));
    // The octave itself has no button.
    EXPECT_EQ(chosen(chordTonesOfSteps(std::vector<int>{12}).lower), std::vector<int>{});
    EXPECT_EQ(chosen(chordTonesOfSteps(std::vector<int>{12}).upper), std::vector<int>{});
}

// Choices 0 to 11 name the buttons as notes above a root counted in semitones from A, so choice 0
// begins at A# and choice 3, the root C, at C#. Choice 12 switches to interval names, and 13 to
// the names used an octave higher.
TEST(ToneLabels, EachChoiceNamesTheButtons)
{
    EXPECT_EQ(labels(chordToneLabel, 0), (std::vector<std::string>{
                                             "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"}));
    EXPECT_EQ(labels(chordToneLabel, 3), (std::vector<std::string>{
                                             "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}));
    EXPECT_EQ(labels(chordToneLabel, 12), (std::vector<std::string>{
                                              "b2", "2", "b3", "3", "4", "b5", "5", "#5", "6", "b7", "7"}));
    // Buttons 7 and 11 keep "5" and "7" here, while the others take the names of the octave above,
    // such as 9 for button 2.
    EXPECT_EQ(labels(chordToneLabel, 13),
              (std::vector<std::string>{"b9", "9", "#9", "b11", "11", "#11", "5", "b13", "13", "#13", "7"}));
    // Scale columns count the root as 1, so button k is labelled k+1.
    EXPECT_EQ(labels(scaleToneLabel, 12), (std::vector<std::string>{
                                              "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    // Choice 11 is the root G#, and the first button above it wraps round to A.
    EXPECT_EQ(labels(scaleToneLabel, 11).front(), "A");

    // The size is asserted first because the next line indexes the last entry. The list positions
    // are the choice numbers given to the label functions above, so an entry inserted in the
    // middle would shift both.
    ASSERT_EQ(chordToneChoices().size(), 14u);
    EXPECT_STREQ(chordToneChoices()[13], "N+");
    ASSERT_EQ(scaleToneChoices().size(), 13u);
    EXPECT_STREQ(scaleToneChoices()[12], "N");
}

// The text runs from the last string to the first while the result starts at string 0, so the
// order is reversed: "Gb Ab Bb" gives 1, 11, 9. Pitches count semitones from A, which makes E 7.
// Separators may be missing and text after the last needed name is ignored, but too few names or
// an unknown letter refuses the whole text.
TEST(StringNames, ParsedFromTheLastStringToTheFirst)
{
    struct Case {
        const char* text;
        int strings;
        std::optional<std::vector<int>> pitches; // string 0 first
    };
    for (const Case& c : std::vector<Case>{
             {"E A D G B E", 6, std::vector<int>{7, 2, 10, 5, 0, 7}},
             {"e, a, d, g, b, e", 6, std::vector<int>{7, 2, 10, 5, 0, 7}},
             {"  E-A.D,G B E  ", 6, std::vector<int>{7, 2, 10, 5, 0, 7}},
             {"E A D G B E X", 6, std::vector<int>{7, 2, 10, 5, 0, 7}},
             {"EAD", 3, std::vector<int>{5, 0, 7}},
             {"Gb Ab Bb", 3, std::vector<int>{1, 11, 9}},
             {"A#,Cb,E#", 3, std::vector<int>{8, 2, 1}},
             {"EADGBE", 6, std::nullopt}, // "GB" reads as G flat, then the text runs out
             {"E A D G B", 6, std::nullopt},
             {"H", 1, std::nullopt},
             {"E H", 2, std::nullopt},
             {"", 1, std::nullopt},
             {"   ", 1, std::nullopt},
         }) {
        SCOPED_TRACE(c.text);
        auto parsed = parseStringNames(c.text, c.strings);
        // Both sides must agree on refusal before either is read. The check is an assertion
        // because the loop below dereferences the expected pitches too.
        ASSERT_EQ(parsed.has_value(), c.pitches.has_value());
        if (!parsed)
            continue;
        // All twelve slots are compared, so an unused string that keeps anything but -1 fails as
        // well.
        for (int s = 0; s < 12; ++s)
            EXPECT_EQ((*parsed)[s], s < c.strings ? (*c.pitches)[s] : -1) << "string " << s;
    }
}

// Seven letters, each plain, sharp and flat, make the 21 names. An entry also meets itself in the
// inner loop, so a count of 1 means no duplicate.
TEST(StringNames, TableHoldsEveryNameOnce)
{
    EXPECT_EQ(StringNoteNames.size(), 21u);
    for (const StringNoteName& entry : StringNoteNames) {
        int count = 0;
        for (const StringNoteName& other : StringNoteNames)
            count += std::string(entry.name) == other.name;
        EXPECT_EQ(count, 1) << entry.name;
    }
}

TEST(StringNames, EachNameIsItsLettersPitchRaisedOrLoweredByItsAccidental)
{
    // Pitch classes count from A; the natural notes lie a tone apart but
    // for the semitones B to C and E to F.
    const std::string letters = "ABCDEFG";
    // The last step, from G back up to A, is added after the final letter and is not used.
    const int stepToNextLetter[] = {2, 1, 2, 2, 1, 2, 2};
    int natural = 0;
    for (std::size_t l = 0; l < letters.size(); ++l) {
        for (auto [accidental, shift] : {std::pair{"", 0}, std::pair{"#", 1}, std::pair{"b", -1}}) {
            // Small letters must parse like capitals, including "b" as a note name beside "b" as
            // the flat sign.
            for (char letter : {letters[l], static_cast<char>(std::tolower(letters[l]))}) {
                // The accidental is made a string before the addition, because a char plus a C
                // string would be pointer arithmetic.
                const std::string name = letter + std::string(accidental);
                SCOPED_TRACE(name);
                const auto parsed = parseStringNames(name, 1);
                ASSERT_TRUE(parsed.has_value());
                // Adding 12 before the remainder keeps A flat from going negative: 0-1+12 is 11.
                // At the other end G sharp is 10+1=11.
                EXPECT_EQ((*parsed)[0], (natural + shift + 12) % 12);
            }
        }
        natural += stepToNextLetter[l];
    }
}

// What the tuning editor stores: the typed numbers as typed, the strings
// beyond them worked out from their names, nothing past MIDI note 127.
TEST(TuningNotes, TypedNotesAreStoredAndTheRestCalculatedFromTheNames)
{
    // Dereferenced without a check, so these twelve names must stay parseable.
    const StringPitches twelveString = *parseStringNames("B,E,A,D,F#,B,B,E,A,D,F#,B", 12);
    struct Case {
        const char* name;
        std::string text;
        StringPitches pitches;
        int strings;
        bool calculate;
        std::vector<int> lowToHigh; // empty when refused
        int refusedString;
    };
    // A calculated note is the nearest one above its lower neighbour that has the string's pitch
    // class. After a typed 28 and 33 come D at 38, G at 43, B at 47 and E at 52; an equal class
    // goes a full octave up, as 59 to 71 in the twelve-string. The first string worked out without
    // a neighbour starts its search at 40, and 40 itself counts. Refused strings are numbered from
    // string 0, so the third number typed for six strings is string 3.
    const Case cases[] = {
        {"all typed", "40,45,50,55,59,64", StandardGuitar, 6, false, {40, 45, 50, 55, 59, 64}, -1},
        {"other separators", "40, 45;50 55-59 64", StandardGuitar, 6, false, {40, 45, 50, 55, 59, 64}, -1},
        {"two typed, four from the names", "28, 33", StandardGuitar, 6, false, {28, 33, 38, 43, 47, 52}, -1},
        {"none typed: the last string from E2", "", StandardGuitar, 6, false, {40, 45, 50, 55, 59, 64}, -1},
        {"Drop D from E2: D3", "", {7, 2, 10, 5, 0, 5, -1, -1, -1, -1, -1, -1}, 6, false,
         {50, 57, 62, 67, 71, 76}, -1},
        {"a typed note that is not the name's stays", "30", StandardGuitar, 6, false,
         {30, 33, 38, 43, 47, 52}, -1},
        {"text past the strings ignored", "1 2 3 4 5 6 7", StandardGuitar, 6, false, {1, 2, 3, 4, 5, 6}, -1},
        {"a twelve-string from a typed 35", "35", twelveString, 12, false,
         {35, 40, 45, 50, 54, 59, 71, 76, 81, 86, 90, 95}, -1},
        {"127 is a note", "127", {10, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 1, false, {127}, -1},
        {"a typed 128 is refused", "40,45,128", StandardGuitar, 6, false, {}, 3},
        {"a long run of digits is refused", "99999999999999999999", StandardGuitar, 6, false, {}, 5},
        {"calculated past 127 is refused", "119", StandardGuitar, 6, true, {}, 4},
        {"calculate keeps the first number alone", "40,99,99", StandardGuitar, 6, true,
         {40, 45, 50, 55, 59, 64}, -1},
        {"calculate from nothing starts at E2", "", StandardGuitar, 6, true, {40, 45, 50, 55, 59, 64}, -1},
        {"two strings of one class lie an octave apart", "47", {2, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
         2, true, {47, 59}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two functions differ in how much of the text they trust: one stores each typed
        // number, the other takes just the first and works out the rest.
        const TuningNotes result = c.calculate ? calculatedTuningNotes(c.text, c.pitches, c.strings)
                                               : typedTuningNotes(c.text, c.pitches, c.strings);
        EXPECT_EQ(result.refusedString, c.refusedString);
        // A refused case has no notes to compare, so the string number checked above is its whole
        // result.
        if (c.lowToHigh.empty())
            continue;
        ASSERT_TRUE(result.fits());
        EXPECT_EQ(lowToHigh(result.notes, c.strings), c.lowToHigh);
        for (int s = c.strings; s < 12; ++s)
            EXPECT_EQ(result.notes[s], -1);
    }
    // The text form lists the notes from the last string to the first, the same order in which
    // they are typed.
    EXPECT_EQ(midiNotesText(typedTuningNotes("", StandardGuitar, 6).notes, 6), "40,45,50,55,59,64");
}

// A new string count leaves every tuning a pitch and a note for each string.
TEST(StringCountChange, EveryTuningKeepsANoteForEachString)
{
    struct Case {
        int from;
        int to;
        std::vector<int> pitches; // string 0 first
        std::vector<int> notes;
    };
    // An added string repeats the pitch of the last one and lies an octave below it: 40 gives 28,
    // then 16, then 4. Another octave down would be -8, so the remaining strings stay at 4. Fewer
    // strings drop the highest indexes and leave the others alone.
    const Case cases[] = {
        {6, 7, {7, 2, 10, 5, 0, 7, 7}, {64, 59, 55, 50, 45, 40, 28}},
        {6, 4, {7, 2, 10, 5}, {64, 59, 55, 50}},
        {6, 12, {7, 2, 10, 5, 0, 7, 7, 7, 7, 7, 7, 7}, {64, 59, 55, 50, 45, 40, 28, 16, 4, 4, 4, 4}},
        {6, 6, {7, 2, 10, 5, 0, 7}, {64, 59, 55, 50, 45, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        InstrumentDef guitar;
        guitar.stringCount = c.from;
        TuningDef standard;
        standard.stringPitch = StandardGuitar;
        standard.stringNote = {64, 59, 55, 50, 45, 40, -1, -1, -1, -1, -1, -1};
        // The tuning has to be in the instrument before the count changes, as it is the change
        // that fills or clears its strings.
        guitar.appendTuning(standard);
        guitar.changeStringCount(c.to);
        EXPECT_EQ(guitar.stringCount, c.to);
        const TuningDef& changed = guitar.tunings.front();
        // Slots past the new count are checked too: going from 6 to 4 must put strings 4 and 5
        // back to -1.
        for (int s = 0; s < 12; ++s) {
            EXPECT_EQ(changed.stringPitch[s], s < c.to ? c.pitches[std::size_t(s)] : -1) << s;
            EXPECT_EQ(changed.stringNote[s], s < c.to ? c.notes[std::size_t(s)] : -1) << s;
        }
    }
}

// The number is read from the start of the text, so "7 strings" passes, and 2 and 13 are the
// nearest values refused. Zeros in front can refuse a text as well, even where the number they
// lead to is in range.
TEST(StringCount, OnlyThreeToTwelveAreTaken)
{
    struct Case {
        const char* text;
        std::optional<int> count;
    };
    for (const Case& c : std::vector<Case>{{"6", 6},
                                           {"3", 3},
                                           {"12", 12},
                                           {"7 strings", 7},
                                           {"2", std::nullopt},
                                           {"13", std::nullopt},
                                           {"0", std::nullopt},
                                           {"-6", std::nullopt},
                                           {"", std::nullopt},
                                           {"six", std::nullopt},
                                           {"000000006", std::nullopt}}) {
        EXPECT_EQ(parseStringCount(c.text), c.count) << c.text;
    }
}

TEST(ListRows, RefreshChoosesAnExistingRow)
{
    // The two counts are the rows before and after the refresh. The old one matters too: 5 is
    // accepted when 5 rows grow to 6, but 9 falls back to the old last row, 4, and not to the new
    // one, 5. An empty list gives -1.
    struct Case {
        int requested, before, after, chosen;
    };
    for (const Case& c : std::vector<Case>{
             {0, 0, 5, 0},   // first fill
             {-1, 5, 5, 0},  // below the first row
             {2, 5, 5, 2},   // modify keeps the row
             {5, 5, 6, 5},   // add: the old count is the new last row
             {9, 5, 6, 4},   // beyond the old count: its last row
             {4, 5, 4, 3},   // deleting the last row selects the one above
             {2, 5, 4, 2},   // deleting another keeps the index
             {0, 1, 0, -1},  // deleting the only row
             {0, 0, 0, -1},
         }) {
        EXPECT_EQ(listRowChoice(c.requested, c.before, c.after), c.chosen)
            << c.requested << " " << c.before << " " << c.after;
    }
}

// The octave is the note divided by 12 and the name comes from the remainder, so 127 is 10*12+7
// and reads G(10). With the flag off the number is written as it is.
TEST(NoteCaptions, NumbersOrNamesWithOctaves)
{
    EXPECT_EQ(midiNoteCaption(64, false), "64");
    EXPECT_EQ(midiNoteCaption(0, true), "C(0)");
    EXPECT_EQ(midiNoteCaption(60, true), "C(5)");
    EXPECT_EQ(midiNoteCaption(61, true), "C#(5)");
    EXPECT_EQ(midiNoteCaption(69, true), "A(5)");
    EXPECT_EQ(midiNoteCaption(127, true), "G(10)");
}

// A text without a leading number reads as 0, the same as a typed 0, so callers cannot tell the
// two apart.
TEST(LeadingNumbers, ReadAsTyped)
{
    EXPECT_EQ(leadingNumber("  42abc"), 42);
    EXPECT_EQ(leadingNumber("-5,3"), -5);
    EXPECT_EQ(leadingNumber(""), 0);
    EXPECT_EQ(leadingNumber("x12"), 0);
    // The exact result for too many digits is left open. It has to stay large, so that a range
    // check made afterwards still sees a value over its limit.
    EXPECT_GT(leadingNumber("123456789012345678901234567890"), 1'000'000'000LL);
}

TEST(PreferenceParameters, TypedValuesAreKeptInRange)
{
    // The parameters are found by position here and below, so reordering the table breaks these
    // tests.
    const PreferenceParameter& velocity = PreferenceParameters[0];
    const PreferenceParameter& noteDuration = PreferenceParameters[1];
    struct Case {
        const PreferenceParameter& parameter;
        const char* text;
        int stored;
    };
    // An empty text reads as 0 and is then raised to the minimum: velocity becomes 1, not its
    // default of 70.
    for (const Case& c : std::vector<Case>{{velocity, "500", 127},
                                           {velocity, "", 1},
                                           {velocity, "70", 70},
                                           {velocity, "99999999999999999999", 127},
                                           {noteDuration, "3", 50},
                                           {noteDuration, "12000", 9999},
                                           {noteDuration, "1500ms", 1500}}) {
        EXPECT_EQ(c.parameter.valueOfText(c.text), c.stored) << c.parameter.name << " " << c.text;
    }
    EXPECT_EQ(PreferenceParameters[2].clamp(-2'000'000'000'000LL), 5);
    // The low 32 bits of this value are all zero, so narrowing it to an int before clamping would
    // lose the 2000 expected here.
    EXPECT_EQ(PreferenceParameters[4].clamp(1LL << 40), 2000);
}

TEST(PreferenceParameters, EditorTexts)
{
    // The texts are compared whole, line breaks included. The range and default in the prompt must
    // match the limits and page defaults tested around it.
    const PreferenceParameter& velocity = PreferenceParameters[0];
    EXPECT_EQ(velocity.caption(), "Edit Parameter - Velocity");
    EXPECT_EQ(velocity.prompt(), "Velocity\nMIDI velocity setting for every note that is played\n"
                                 "A value from 1 to 127 default 70");
}

// The expected numbers are written out instead of read from the table, so changing a default means
// changing it here too.
TEST(PreferenceParameters, PageDefaultsUseTheTableDefaults)
{
    PreferenceRecord defaults = preferencePageDefaults();
    EXPECT_EQ(defaults.velocity, 70);
    EXPECT_EQ(defaults.noteDuration, 1000);
    EXPECT_EQ(defaults.tuningNoteDelay, 500);
    EXPECT_EQ(defaults.chordNoteDelay, 100);
    EXPECT_EQ(defaults.scaleNoteDuration, 200);
    EXPECT_EQ(defaults.midiDevice, 0);
    EXPECT_EQ(defaults.loadColoursAtStartup, 1);
    EXPECT_EQ(defaults.warnOnInstrumentDelete, 1);
    EXPECT_EQ(defaults.flatToolbarButtons, 1);
    EXPECT_EQ(defaults.largeToolbarButtons, 1);
    EXPECT_EQ(defaults.autoChordVoicing, 0);
    EXPECT_EQ(defaults.autoNoteNaming, 1) << "on from the first start";
}

TEST(PreferenceParameters, OnlyToolbarFieldsChangeTheToolbars)
{
    PreferenceRecord opened;
    PreferenceRecord now = opened;
    now.velocity = 3;
    now.autoNoteNaming = 1;
    EXPECT_FALSE(toolbarButtonsDiffer(opened, now));
    now.largeToolbarButtons = 0;
    EXPECT_TRUE(toolbarButtonsDiffer(opened, now));
    // Starting again from the opened record leaves the flat setting as the one difference, so it
    // is tested apart from the large one.
    now = opened;
    now.flatToolbarButtons = 0;
    EXPECT_TRUE(toolbarButtonsDiffer(opened, now));
}
