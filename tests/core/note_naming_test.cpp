/*
 * Checks the rewriting of note names between English and other conventions, in both directions.
 * writtenNotes turns the names found in an English text into the chosen convention, while
 * englishNoteName brings one typed name back to English. The tests share only constants, so their
 * order does not matter.
 */
#include "music/NoteNaming.h"

#include <gtest/gtest.h>

namespace {

const NoteNaming German{NameConvention::German, false};
const NoteNaming Solfege{NameConvention::Solfege, false};
const NoteNaming Symbols{NameConvention::English, true};
const NoteNaming SolfegeSymbols{NameConvention::Solfege, true};

} // namespace

TEST(NoteNaming, ScalesReadInEachConvention)
{
    struct Case {
        const char* english;
        NoteNaming naming;
        const char* written;
    };
    // German writes the English Bb as B and the English B as H, so copying the letters would
    // change the pitch. A and E take a shortened flat: Ab is As, not Aes, and Abb is Asas.
    const Case cases[] = {
        {"Bb C D Eb F G A", German, "B C D Es F G A"},
        {"B C# D# E F# G# A#", German, "H Cis Dis E Fis Gis Ais"},
        {"Ab Bb Cb Db Eb Fb Gb", German, "As B Ces Des Es Fes Ges"},
        {"Bbb Ebb Abb Cx E# B#", German, "Heses Eses Asas Cisis Eis His"},
        {"D E F# G A B C#", Solfege, "Re Mi Fa# Sol La Si Do#"},
        {"Bb Eb Ab", SolfegeSymbols, "Si\u266D Mi\u266D La\u266D"},
        {"F# Gx Bbb Eb", Symbols, "F\u266F G\U0001D12A B\U0001D12B E\u266D"},
        {"C D E", NoteNaming{}, "C D E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(writtenNotes(c.english, c.naming), c.written) << c.english;
}

TEST(NoteNaming, OnlyNamesStandingAloneAreWritten)
{
    // Quotes, brackets and dashes end a name, so Bb between them becomes B, while the A of
    // Augmented is followed by a letter and stays.
    EXPECT_EQ(writtenNotes("Key: 'Bb (Bb-C-D-Eb-F-G-A)'   Scale: 'Major'", German),
              "Key: 'B (B-C-D-Es-F-G-A)'   Scale: 'Major'");
    EXPECT_EQ(writtenNotes("A# / Bb / Cbb", Solfege), "La# / Sib / Dobb");
    EXPECT_EQ(writtenNotes("Augmented (Aug): Bb D F#", German), "Augmented (Aug): B D Fis");
    EXPECT_EQ(writtenNotes("Bb Major 7th\tNone\tA\t 75", German), "B Major 7th\tNone\tA\t 75");
    EXPECT_EQ(writtenNotes("Dim7 Eb7", Solfege), "Dim7 Mib7") << "a digit ends a name, a letter does not";
}

TEST(NoteNaming, TypedNamesKeepTheirEnglishMeaning)
{
    struct Case {
        const char* typed;
        const char* english;
    };
    // B stays B although German writing gives it to Bb. Dorian starts with Do but comes back
    // whole, as H does: text that is not a complete name is returned as typed.
    const Case cases[] = {
        {"B", "B"},         {"Bb", "Bb"},          {"H", "H"} /* not a name here */,
        {"B\u266D", "Bb"},  {"F\u266F", "F#"},     {"C\U0001D12A", "Cx"},
        {"E\U0001D12B", "Ebb"}, {"Sol#", "G#"},    {"Si\u266D", "Bb"},
        {"Do", "C"},        {"Re", "D"},           {"Dorian", "Dorian"},
        {"Fa##", "F##"},    {"La", "A"},           {"Mib", "Eb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(englishNoteName(c.typed), c.english) << c.typed;
    EXPECT_EQ(conventionNamed("german"), NameConvention::German);
    EXPECT_EQ(conventionNamed("solfege"), NameConvention::Solfege);
    EXPECT_EQ(conventionNamed("English"), std::nullopt);
}
