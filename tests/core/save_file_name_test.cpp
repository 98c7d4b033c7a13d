#include "DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/SaveFileName.h"

#include <gtest/gtest.h>

namespace {

struct Document : DefaultData {
    FretboardDoc doc{app};
    Document()
    {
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

    // The key as the spelling names it, and the scale even in Chords mode.
    d.app.preferences.values.autoNoteNaming = 1;
    d.doc.chooseKey(d.key("A#"));
    d.doc.respellScale();
    d.doc.setMode(ModeChords);
    d.doc.chooseChord(d.chord("Minor 7th"));
    EXPECT_EQ(proposedSaveName(d.doc), "Guitar-Standard-Bb-Major.jpg");
}

TEST(SaveFileName, UnsafeCharactersAreReplacedInTheProposalOnly)
{
    Document d;
    InstrumentDef& guitar = *d.app.instruments.first();
    guitar.name = ".Lute/Oud";
    guitar.tunings.front().name = "Low\tC\\D";
    EXPECT_EQ(proposedSaveName(d.doc), "_Lute_Oud-Low_C_D-C-Major.jpg");
    EXPECT_EQ(d.doc.currentInstrument()->name, ".Lute/Oud");
    EXPECT_EQ(safeFileNamePart("Sus 4th (Ré)"), "Sus 4th (Ré)");
}
