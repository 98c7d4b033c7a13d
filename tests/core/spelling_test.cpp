/*
 * Checks the note names chosen for scales and chords in a given key. The helpers look up the key
 * and the scale or chord by name, call spellScale or spellChord, and join the names into one line
 * to compare. Besides fixed examples, one test goes through the built-in seven-note scales in
 * every key and judges the names with its own pitch arithmetic, so that an error in the speller is
 * not repeated in the check. Pitches count semitones from A as 0 throughout.
 */
#include "DefaultData.h"
#include "music/Spelling.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::string joined(const ScaleSpelling& spelling)
{
    std::string text;
    for (const std::string& name : spelling.names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

// A scale's steps are the intervals from one note to the next, the last leading back to the root,
// so a scale has as many names as steps.
std::string spelled(DefaultData& data, const char* key, const char* scale, bool autoNaming)
{
    const ScaleDef& s = data.scale(scale);
    return joined(spellScale(data.app.keys, data.key(key), s.steps.data(), s.stepCount, autoNaming));
}

std::string spelledSteps(DefaultData& data, const char* key, std::vector<int> steps)
{
    return joined(spellScale(data.app.keys, data.key(key), steps.data(), static_cast<int>(steps.size()), true));
}

// A chord's steps do not lead back to the root as a scale's do: there is one note more than there
// are steps.
std::string spelledChord(DefaultData& data, const char* key, const char* chord, bool autoNaming)
{
    const ChordDef& c = data.chord(chord);
    return joined(spellChord(data.app.keys, data.key(key), c.steps.data(), c.stepCount, autoNaming));
}

// Pitch class of each natural letter, A to G, independently of keys.dat.
constexpr int Natural[] = {0, 2, 3, 5, 7, 8, 10};

// Takes a capital letter followed by accidentals: '#' adds one, 'x' two, and any other character
// lowers by one, so "bb" lowers by two.
int pitchOfName(const std::string& name)
{
    int pitch = Natural[name[0] - 'A'];
    for (std::size_t i = 1; i < name.size(); ++i)
        pitch += name[i] == '#' ? 1 : name[i] == 'x' ? 2 : -1;
    // The remainder of a negative number is negative, hence the added 12: "Ab" gives 0 - 1 = -1
    // and ends as 11, while "Gx" gives 10 + 2 = 12 and ends as 0.
    return (pitch % 12 + 12) % 12;
}

bool isDouble(const std::string& name)
{
    // The search is case-sensitive, so the note "Bb" does not count as a double flat but "Bbb"
    // does.
    return name.find('x') != std::string::npos || name.find("bb") != std::string::npos;
}

// Whether the scale, written one letter per degree from this root name,
// needs a double sharp or flat (or worse) anywhere.
bool needsDouble(const std::string& rootName, const ScaleDef& scale)
{
    int pitch = pitchOfName(rootName);
    for (int i = 0; i < scale.stepCount; ++i) {
        // The distance from the plain letter to the wanted pitch, from 0 to 11: 0 is a natural, 1
        // a sharp, 11 a flat, and 2 to 10 need more than one accidental. In G# harmonic minor the
        // seventh degree has pitch 10 and the letter F, whose natural is 8, so the offset is 2:
        // Fx.
        int offset = ((pitch - Natural[(rootName[0] - 'A' + i) % 7]) % 12 + 12) % 12;
        if (offset >= 2 && offset <= 10)
            return true;
        pitch = (pitch + scale.steps[i]) % 12;
    }
    return false;
}

} // namespace

TEST(SpellScale, SevenNotesTakeEveryLetterOnceAvoidingDoublesWherePossible)
{
    DefaultData data;
    int checked = 0;
    for (const ScaleDef& scale : data.app.scales.records()) {
        if (scale.stepCount != 7)
            continue;
        for (const KeyDef& root : data.app.keys.records()) {
            ScaleSpelling s = spellScale(data.app.keys, root, scale.steps.data(), scale.stepCount, true);
            const std::string where = root.displayName + " " + scale.name + ": " + joined(s);
            ASSERT_EQ(s.names.size(), 7u) << where;
            std::set<char> letters;
            bool anyDouble = false;
            for (std::size_t i = 0; i < 7; ++i) {
                letters.insert(s.names[i][0]);
                // The letters alone could be right with wrong accidentals, so the pitch of each
                // name is worked out again and compared.
                EXPECT_EQ(pitchOfName(s.names[i]), s.pitches[i]) << where;
                anyDouble = anyDouble || isDouble(s.names[i]);
            }
            EXPECT_EQ(letters.size(), 7u) << where;
            // A double is a mistake only if the key has another name that avoids it. Where all
            // names of the root need one, the spelling may contain doubles.
            bool plainRootExists = false;
            for (const std::string& name : root.names)
                plainRootExists = plainRootExists || !needsDouble(name, scale);
            if (plainRootExists) {
                EXPECT_FALSE(anyDouble) << where;
            }
            ++checked;
        }
    }
    // Guards against the loops passing with nothing checked: 13 scales of seven notes in 12 keys
    // make 156.
    EXPECT_EQ(checked, 12 * 13) << "every built-in seven-note scale in every key";
}

TEST(SpellScale, AutoNamingWritesWhatAMusicianWrites)
{
    struct Case {
        const char* key;
        const char* scale;
        const char* names;
    };
    // The key is looked up by one name but may be spelled from another, as A# major is from Bb.
    // Scales of five or six notes leave letters out, and the eight-note Diminished has to use one
    // twice, here F and F#.
    const Case cases[] = {
        {"F", "Major", "F G A Bb C D E"},
        {"A#", "Major", "Bb C D Eb F G A"},
        {"F#", "Major", "F# G# A# B C# D# E#"}, // ties with Gb major: the first name wins
        {"C#", "Major", "Db Eb F Gb Ab Bb C"},
        {"G#", "Harmonic Minor", "Ab Bb Cb Db Eb Fb G"}, // G# would need Fx
        {"C", "Minor", "C D Eb F G Ab Bb"},
        {"A#", "Minor", "Bb C Db Eb F Gb Ab"},
        {"A", "Phrygian (Mode)", "A Bb C D E F G"},
        {"D", "Harmonic Minor", "D E F G A Bb C#"},
        {"D", "Harmonic Major", "D E F# G A Bb C#"},
        {"A", "Spanish", "A Bb C# D E F G"},
        {"C", "Pentatonic Major", "C D E G A"},
        {"C", "Pentatonic Minor", "C Eb F G Bb"},
        {"C", "Blues Minor", "C Eb F Gb G Bb"},
        {"A", "Diminished", "A B C D Eb F F# G#"},
        {"G#", "Pentatonic Major", "Ab Bb C Eb F"},
    };
    DefaultData data;
    for (const Case& c : cases)
        EXPECT_EQ(spelled(data, c.key, c.scale, true), c.names) << c.key << " " << c.scale;
}

TEST(SpellScale, ScalesNoLetterPerDegreeFitsAreSpelledByInterval)
{
    DefaultData data;
    // Seven notes, but all within six semitones. With one letter per degree the last would be a B
    // lowered from 11 semitones above C to 6, that is, by five flats.
    EXPECT_EQ(spelledSteps(data, "C", {1, 1, 1, 1, 1, 1, 6}), "C Db D Eb E F Gb");
    EXPECT_EQ(spelledSteps(data, "C", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), "C Db D Eb E F Gb G Ab A Bb B");
    EXPECT_EQ(spelledSteps(data, "C", {12}), "C");
}

TEST(SpellScale, WithoutAutoNamingTakesTheFirstNames)
{
    DefaultData data;
    // Taking the first name regardless of the letter repeats A and leaves out B, where auto naming
    // writes Bb.
    EXPECT_EQ(spelled(data, "F", "Major", false), "F G A A# C D E");
    EXPECT_EQ(spelled(data, "C", "Blues Alternate", false), "C D D# E F F# G A A#");
}

TEST(SpellScale, KeysWithFewerNamesStillNameEveryDegree)
{
    // A restored keys.dat may hold fewer names than the built-in one.
    DefaultData data;
    // Only the first name of each key is left, so A# can no longer be written as Bb. F major then
    // has no name with the letter B for its fourth degree and falls back to the first names.
    data.app.keys.editEach([](KeyDef& key) { key.names.resize(1); });
    toEdit(data.app.keys, data.key("C")).names = {"C", "B#"};
    EXPECT_EQ(spelled(data, "C", "Major", true), "C D E F G A B");
    EXPECT_EQ(spelled(data, "F", "Major", true), "F G A A# C D E") << "no name with B for A#";
    EXPECT_EQ(spelled(data, "C", "Pentatonic Minor", true), "C D# F G A#");
}

TEST(SpellChord, NotesFollowTheChordsDegreesFromItsRoot)
{
    struct Case {
        const char* key;
        const char* chord;
        const char* names;
    };
    const Case cases[] = {
        {"C", "7th", "C E G Bb"},
        {"A#", "7th", "Bb D F Ab"},
        {"D", "Major", "D F# A"},
        {"C", "Augmented", "C E G#"}, // labelled #5
        {"C", "Diminished", "C Eb Gb"},
        {"B", "Minor 7th b5th", "B D F A"},
        {"F", "Major 13th", "F G A C D E"},
    };
    DefaultData data;
    for (const Case& c : cases)
        EXPECT_EQ(spelledChord(data, c.key, c.chord, true), c.names) << c.key << " " << c.chord;
    EXPECT_EQ(spelledChord(data, "C", "7th", false), "C E G A#");

    // A chord file may hold twelve steps: thirteen notes, the last on the root.
    std::array<int, 12> steps{};
    steps.fill(1);
    // Twelve semitone steps reach the root again, so C stands at both ends. The eighth semitone is
    // G# here, but Ab in the chromatic scale above: chords and scales name this interval
    // differently.
    EXPECT_EQ(joined(spellChord(data.app.keys, data.key("C"), steps.data(), 12, true)),
              "C Db D Eb E F Gb G G# A Bb B C");
}

TEST(SpellChord, NamesByPitchKeepTheFallbackOutsideTheChord)
{
    DefaultData data;
    const ChordDef& seventh = data.chord("7th");
    PitchNames fallback;
    fallback.fill("-");
    PitchNames names = namesByPitch(
        spellChord(data.app.keys, data.key("C"), seventh.steps.data(), seventh.stepCount, true), fallback);
    // The table is indexed by pitch from A, not by place in the chord: C is 3, E is 7, G is 10 and
    // Bb is 1. A, at 0, is not in the chord and keeps the fallback.
    EXPECT_EQ(names[3], "C");
    EXPECT_EQ(names[7], "E");
    EXPECT_EQ(names[10], "G");
    EXPECT_EQ(names[1], "Bb");
    EXPECT_EQ(names[0], "-");
}
