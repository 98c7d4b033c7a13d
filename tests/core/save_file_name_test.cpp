/*
 * Checks the file name proposed for saving a picture of the board. proposedSaveName joins the
 * instrument, the tuning and what the current mode shows with dashes, adds the neck where it
 * differs from the plain one, and replaces characters unfit for a file name. safeFileNamePart does
 * that replacement for one piece of text, while a leading dot or dash is judged on the joined
 * name. The name is worked out anew from the document on each call, so the tests change the
 * document and ask again.
 */
#include "DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/SaveFileName.h"

#include <gtest/gtest.h>

namespace {

struct Document : DefaultData {
    FretboardDoc doc{app};
    Document()
    {
        // The data has to be in place before a key can be chosen, and the respelling follows the
        // key because the proposal uses the spelled name.
        doc.replaceData();
        doc.chooseKey(key("C"));
        doc.respellScale();
    }
};

} // namespace

TEST(SaveFileName, NamesInstrumentTuningSpelledKeyAndScale)
{
    Document d;
    EXPECT_EQ(proposedSaveName(d.doc), "Guitar-Standard-C-Major.jpg");

    // The key as the spelling names it.
    d.app.preferences.values.autoNoteNaming = 1;
    // With automatic naming on, A# major is spelled from Bb, and the proposal follows the spelling
    // instead of the chosen key's name.
    d.doc.chooseKey(d.key("A#"));
    d.doc.respellScale();
    EXPECT_EQ(proposedSaveName(d.doc), "Guitar-Standard-Bb-Major.jpg");
}

TEST(SaveFileName, ALongerNeckAndACapoAreNamed)
{
    Document d;
    // The neck is given as frets and capo. 12 frets and capo 0 are the plain values and add
    // nothing to the name.
    d.doc.setNeck({24, 0});
    EXPECT_EQ(proposedSaveName(d.doc), "Guitar-Standard-C-Major-24 Frets.jpg");
    d.doc.setNeck({12, 3});
    EXPECT_EQ(proposedSaveName(d.doc), "Guitar-Standard-C-Major-Capo 3.jpg");
    d.doc.setNeck({19, 5});
    EXPECT_EQ(proposedSaveName(d.doc), "Guitar-Standard-C-Major-19 Frets-Capo 5.jpg");
}

TEST(SaveFileName, InChordsModeNamesTheChordOnItsRootNotAnEarlierScale)
{
    Document d;
    // The scale is not respelled after these key changes, so a name built from an earlier spelling
    // would not show the chord's root C.
    d.doc.chooseKey(d.key("A"));
    d.doc.setMode(ModeChords);
    d.doc.chooseKey(d.key("C"));
    EXPECT_EQ(proposedSaveName(d.doc), "Guitar-Standard-C-Major (M).jpg");
    d.doc.chooseChord(d.chord("Minor 7th"));
    EXPECT_EQ(proposedSaveName(d.doc), "Guitar-Standard-C-Minor 7th (m7).jpg");
}

TEST(SaveFileName, InTheSearchModesNamesTheModeAndTheSelectedNotes)
{
    Document d;
    d.doc.setMode(ModeChordSearch);
    EXPECT_EQ(proposedSaveName(d.doc), "Guitar-Standard-Chord Search.jpg");
    d.doc.setMode(ModeScaleSearch);
    // Pitch classes count from A as 0. The notes are toggled out of order to show that the name
    // lists them by pitch.
    for (PitchClass p : {7, 0, 3}) // E, A, C
        d.doc.toggleNoteSelected(p);
    EXPECT_EQ(proposedSaveName(d.doc), "Guitar-Standard-Scale Search-A-C-E.jpg");
}

TEST(SaveFileName, UnsafeCharactersAreReplacedInTheProposalOnly)
{
    Document d;
    // toEdit gives access to the stored record, so the document sees the new names without
    // choosing the instrument again.
    InstrumentDef& guitar = toEdit(d.app.instruments, *d.app.instruments.first());
    guitar.name = ".Lute/Oud";
    guitar.tunings.front().name = "Low\tC\\D";
    EXPECT_EQ(proposedSaveName(d.doc), "_Lute_Oud-Low_C_D-C-Major.jpg");
    EXPECT_EQ(d.doc.currentInstrument()->name, ".Lute/Oud");
    EXPECT_EQ(safeFileNamePart("Sus 4th (Ré)"), "Sus 4th (Ré)");
}

TEST(SaveFileName, EachByteAtTheEdgeOfTheUnsafeRanges)
{
    struct Case {
        std::string text;
        std::string safe;
    };
    // The NUL case needs the counted constructor, since a literal "\0" would convert to an empty
    // string. Bytes from 0x80 up are negative where char is signed, so a plain "less than space"
    // test would wrongly replace them.
    const Case cases[] = {
        {std::string(1, '\0'), "_"},
        {"\x1F", "_"},     // the last control character
        {" ", " "},         // the first printable one
        {"~", "~"},
        {"\x7F", "_"},     // delete
        {"\x80", "\x80"},  // bytes of UTF-8 names stay
        {"\xFF", "\xFF"},
        {"a/b\\c", "a_b_c"},
        {".-", ".-"},       // only the start of the whole name is judged
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(safeFileNamePart(c.text), c.safe) << "byte " << (c.text.empty() ? -1 : int(static_cast<unsigned char>(c.text[0])));
}

TEST(SaveFileName, OnlyALeadingDotOrDashIsReplaced)
{
    struct Case {
        const char* instrument;
        const char* name;
    };
    // Just one character is replaced: "..Lute" keeps its second dot.
    const Case cases[] = {
        {"", "_Standard-C-Major.jpg"},  // an empty name leaves the dash first
        {"-Lute", "_Lute-Standard-C-Major.jpg"},
        {"..Lute", "_.Lute-Standard-C-Major.jpg"},
        {"Lute.", "Lute.-Standard-C-Major.jpg"},
        {"L-ute", "L-ute-Standard-C-Major.jpg"},
        {"_Lute", "_Lute-Standard-C-Major.jpg"},
    };
    Document d;
    InstrumentDef& guitar = toEdit(d.app.instruments, *d.app.instruments.first());
    for (const Case& c : cases) {
        guitar.name = c.instrument;
        EXPECT_EQ(proposedSaveName(d.doc), c.name) << "instrument '" << c.instrument << "'";
    }
}
