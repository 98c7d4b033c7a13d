#include "DefaultData.h"
#include "music/Spelling.h"

#include <gtest/gtest.h>

namespace {

std::string spelled(DefaultData& data, const char* key, const char* scale, bool autoNaming)
{
    ScaleDef& s = data.scale(scale);
    ScaleSpelling result = spellScale(data.app.keys, data.key(key), s.steps.data(), s.stepCount, autoNaming);
    std::string text;
    for (const std::string& name : result.names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

} // namespace

TEST(SpellScale, AutoNamingChoosesOneLetterPerDegree)
{
    struct Case {
        const char* key;
        const char* scale;
        const char* names;
    };
    const Case cases[] = {
        {"F", "Major", "F G A Bb C D E"},
        // The root takes its second name: nothing that keeps A# passes the first pass.
        {"A#", "Major", "Bb C D Eb F G A"},
        {"C#", "Major", "C# D# E# F# G# A# B#"},
        {"C", "Minor", "C D Eb F G Ab Bb"},
        {"A", "Phrygian (Mode)", "A Bb C D E F G"},
        // No first-pass spelling: the second pass allows double sharps.
        {"D", "Harmonic Major", "Cx Dx Ex Fx Gx A# Bx"},
        // Eight notes never pass: every degree keeps its last name.
        {"A", "Diminished", "Bbb Ax Dbb Ebb Fbb Gbb Ex Ab"},
    };
    DefaultData data;
    for (const Case& c : cases)
        EXPECT_EQ(spelled(data, c.key, c.scale, true), c.names) << c.key << " " << c.scale;
}

TEST(SpellScale, WithoutAutoNamingTakesTheFirstNames)
{
    DefaultData data;
    EXPECT_EQ(spelled(data, "F", "Major", false), "F G A A# C D E");
}

TEST(SpellScale, DiminishedFailsInEveryKey)
{
    DefaultData data;
    ScaleDef& s = data.scale("Diminished");
    for (KeyDef& root : data.app.keys.records()) {
        ScaleSpelling result = spellScale(data.app.keys, root, s.steps.data(), s.stepCount, true);
        const KeyDef* key = &root;
        for (std::size_t i = 0; i < result.names.size(); ++i) {
            EXPECT_EQ(result.names[i], key->names.back()) << root.displayName;
            EXPECT_EQ(result.pitches[i], key->pitch);
            key = &data.app.keys.advanceKey(*key, s.steps[i]);
        }
    }
}

TEST(SpellScale, SingleStepOfTwelveEndsWithTheRootsLastName)
{
    DefaultData data;
    const int steps[] = {12};
    ScaleSpelling result = spellScale(data.app.keys, data.key("C"), steps, 1, true);
    ASSERT_EQ(result.names.size(), 1u);
    EXPECT_EQ(result.names[0], "Dbb");
}
