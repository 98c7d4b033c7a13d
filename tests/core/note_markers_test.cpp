/*
 * Checks the markers drawn on the fretboard and the lines of text in the info band, both computed
 * from a FretboardDoc without a window. A test sets display options, picks a key with a scale or
 * chord, then calls noteMarkers or infoBandLines; each call gives a new result, so it is repeated
 * after a setting changes. Columns 0 to 11 are frets 1 to 12, and column 12 is the open string.
 */
#include "DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/InfoBandText.h"
#include "fretboard/NoteMarker.h"
#include "support/NamedRecords.h"

#include <gtest/gtest.h>

namespace {

// Pitch classes count semitones up from A at 0.
constexpr PitchClass C = 3, E = 7, G = 10;

// A document on the built-in data, ready to be asked for markers. DefaultData is the base class,
// so app is built before doc, which is constructed from it.
struct Board : DefaultData {
    FretboardDoc doc{app};
    Board()
    {
        doc.replaceData();
        doc.setViewReady();
    }
    void scales(const char* keyName, const char* scaleName)
    {
        doc.chooseKey(key(keyName));
        doc.chooseScale(scale(scaleName));
        doc.setMode(ModeScales);
    }
    void chords(const char* keyName, const char* chordName)
    {
        doc.chooseKey(key(keyName));
        doc.chooseChord(chord(chordName));
        doc.setMode(ModeChords);
    }
    // Gives the marker in one cell, or null if none is drawn there. The pointer leads into the
    // vector passed in, so it must not be used after that vector is assigned again or destroyed.
    const NoteMarker* at(const std::vector<NoteMarker>& markers, int string, int column)
    {
        for (const NoteMarker& m : markers)
            if (m.string == string && m.column == column)
                return &m;
        return nullptr;
    }
};

} // namespace

TEST(NoteMarkers, CMajorColoursEveryNoteByItsPitchClass)
{
    Board b;
    b.app.display.values.noteLabels = LabelNoteNames;
    b.scales("C", "Major");
    std::vector<NoteMarker> markers = noteMarkers(b.doc, false);
    // Seven of twelve pitch classes on six strings, plus the six open strings
    // (E, A, D, G, B, E are all in C major).
    EXPECT_EQ(markers.size(), 6u * 7u + 6u);
    for (const NoteMarker& m : markers) {
        EXPECT_EQ(m.fill, b.app.colours.noteColour(m.pitch));
        EXPECT_EQ(m.tipText, m.label);
        if (m.pitch == C) {
            EXPECT_EQ(m.label, "C");
        }
    }
    // String 0 is high E: fret 1 is F, fret 8 is C.
    ASSERT_NE(b.at(markers, 0, 0), nullptr);
    EXPECT_EQ(b.at(markers, 0, 0)->label, "F");
    EXPECT_EQ(b.at(markers, 0, 7)->pitch, C);
    EXPECT_EQ(b.at(markers, 0, 1), nullptr); // F#
    // Fret 12, column 11, is an octave above the open string, so both have the same pitch class
    // and colour.
    for (int s = 0; s < 6; ++s) {
        const NoteMarker* open = b.at(markers, s, 12);
        ASSERT_NE(open, nullptr) << s;
        EXPECT_EQ(open->pitch, b.at(markers, s, 11)->pitch);
        EXPECT_EQ(open->fill, b.at(markers, s, 11)->fill);
    }
}

TEST(NoteMarkers, DrawingOrderIsStringByStringWithTheOpenStringAfterFretTwelve)
{
    Board b;
    b.scales("C", "Major");
    std::vector<NoteMarker> markers = noteMarkers(b.doc, false);
    // Starting at column -1 lets the first marker of string 0 stand in column 0.
    int previousString = 0, previousColumn = -1;
    for (const NoteMarker& m : markers) {
        if (m.string == previousString) {
            EXPECT_GT(m.column, previousColumn);
        } else {
            EXPECT_EQ(m.string, previousString + 1);
            // The last marker of a string is its open note because all six open notes belong to C
            // major; in another scale the last column could be lower.
            EXPECT_EQ(previousColumn, 12);
        }
        previousString = m.string;
        previousColumn = m.column;
    }
}

TEST(NoteMarkers, FillFollowsTheGridMonochromeAndPaper)
{
    Board b;
    b.scales("C", "Major");
    b.doc.markCell(0, 7);  // the C on string 0
    b.doc.markCell(1, 12); // the open A string
    std::vector<NoteMarker> markers = noteMarkers(b.doc, false);
    const Colour selected = b.app.colours.colour(ColourTable::SelectedNote);
    EXPECT_EQ(b.at(markers, 0, 7)->fill, selected);
    EXPECT_EQ(b.at(markers, 1, 12)->fill, selected);
    // Marking works by cell, not by pitch class: fret 12 of the same string has the same pitch
    // class as the open note, yet stays unselected.
    EXPECT_NE(b.at(markers, 1, 11)->fill, selected);

    // Monochrome replaces the pitch colours with the board's background, but marked cells keep the
    // selection colour.
    b.app.display.values.monochromeNotes = 1;
    markers = noteMarkers(b.doc, false);
    EXPECT_EQ(b.at(markers, 0, 0)->fill, b.app.colours.colour(ColourTable::FretboardBackground));
    EXPECT_EQ(b.at(markers, 0, 7)->fill, selected);

    // On paper the fill is white throughout, even for the two cells still marked.
    for (const NoteMarker& m : noteMarkers(b.doc, true))
        EXPECT_EQ(m.fill, 0x00FFFFFFu);
}

TEST(NoteMarkers, ChordLabelsAreDegreesOrNamesWhileTipsAreNames)
{
    Board b;
    b.app.preferences.values.autoNoteNaming = 0;
    b.app.display.values.noteLabels = LabelDegreeNames;
    b.chords("C", "7th");
    std::vector<NoteMarker> markers = noteMarkers(b.doc, false);
    // C, E, G, Bb on six strings and the open strings E, G and E.
    EXPECT_EQ(markers.size(), 6u * 4u + 3u);
    for (const NoteMarker& m : markers) {
        // With automatic naming off, the tip takes the key's own name, whatever the label shows.
        EXPECT_EQ(m.tipText, b.doc.keyName(m.pitch));
        if (m.pitch == C) {
            EXPECT_EQ(m.label, "R");
        } else if (m.pitch == G) {
            EXPECT_EQ(m.label, "5");
        }
    }
    b.app.display.values.noteLabels = LabelNoteNames;
    for (const NoteMarker& m : noteMarkers(b.doc, false))
        EXPECT_EQ(m.label, m.tipText);
}

TEST(NoteMarkers, ScalesModeReadsDegreesAndRingsTheRoot)
{
    struct Case {
        const char* key;
        const char* scale;
        // Indexed by semitones above the key, with an empty string where the scale has no note.
        std::vector<std::string> degrees; // by pitch class from the key up
    };
    const Case cases[] = {
        {"A", "Minor", {"R", "", "2", "b3", "", "4", "", "5", "b6", "", "b7", ""}},
        {"A", "Pentatonic Minor", {"R", "", "", "b3", "", "4", "", "5", "", "", "b7", ""}},
        {"F", "Lydian (Mode)", {"R", "", "2", "", "3", "", "#4", "5", "", "6", "", "7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.scale);
        Board b;
        b.app.display.values.noteLabels = LabelDegreeNames;
        b.scales(c.key, c.scale);
        const PitchClass root = b.doc.currentKey()->pitch;
        const std::vector<NoteMarker> markers = noteMarkers(b.doc, false);
        // Without this, an empty list would let the loop below pass with nothing checked.
        ASSERT_FALSE(markers.empty());
        for (const NoteMarker& m : markers) {
            // Adding 12 keeps the index from going negative: with the root F at 8, the pitch C at
            // 3 gives 3 - 8 + 12 = 7, the fifth.
            EXPECT_EQ(m.label, c.degrees[(m.pitch - root + 12) % 12]);
            EXPECT_EQ(m.tipText, b.doc.scaleNoteName(m.pitch));
            EXPECT_EQ(m.root, m.pitch == root);
        }
        b.app.display.values.noteLabels = LabelNoteNames;
        for (const NoteMarker& m : noteMarkers(b.doc, false))
            EXPECT_EQ(m.label, m.tipText);
    }
    // In a chord, too, the root flag and the R label must go together, on every string.
    Board chords;
    chords.app.display.values.noteLabels = LabelDegreeNames;
    chords.chords("C", "7th");
    for (const NoteMarker& m : noteMarkers(chords.doc, false))
        EXPECT_EQ(m.root, m.label == "R");
}

TEST(NoteMarkers, AutoNamingSpellsChordNotesFromTheRoot)
{
    Board b;
    b.app.preferences.values.autoNoteNaming = 1;
    b.app.display.values.noteLabels = LabelNoteNames;
    b.chords("C", "7th");
    // Pitch class 1 can be written A# or Bb. As the seventh of C it must take the letter B, hence
    // Bb.
    constexpr PitchClass BFlat = 1;
    int flats = 0;
    for (const NoteMarker& m : noteMarkers(b.doc, false)) {
        EXPECT_EQ(m.label, m.tipText);
        if (m.pitch == BFlat) {
            EXPECT_EQ(m.label, "Bb");
            ++flats;
        }
    }
    // Twelve frets hold each pitch class once per string and no open string sounds Bb, so there
    // are six. The count also proves that the checks inside the loop ran.
    EXPECT_EQ(flats, 6);
    // Switching to degrees changes the label alone; the tip keeps the spelling worked out from the
    // root.
    b.app.display.values.noteLabels = LabelDegreeNames;
    for (const NoteMarker& m : noteMarkers(b.doc, false)) {
        if (m.pitch == BFlat) {
            EXPECT_EQ(m.label, "b7");
            EXPECT_EQ(m.tipText, "Bb");
        }
    }
}

TEST(NoteMarkers, SearchModesMarkEveryNoteBySelection)
{
    Board b;
    b.doc.setMode(ModeScaleSearch);
    b.doc.selectNote(C);
    b.doc.selectNote(E);
    std::vector<NoteMarker> markers = noteMarkers(b.doc, false);
    // The search modes show every position, twelve frets and the open note on six strings, so that
    // notes not yet chosen can be clicked.
    EXPECT_EQ(markers.size(), 6u * 13u);
    for (const NoteMarker& m : markers) {
        const bool chosen = m.pitch == C || m.pitch == E;
        EXPECT_EQ(m.fill, b.app.colours.colour(chosen ? ColourTable::SelectedNote : ColourTable::UnselectedNote));
        EXPECT_EQ(m.label, b.doc.keyName(m.pitch));
        // The tip names what a click would do, so it is the opposite of the note's present state.
        EXPECT_EQ(m.tipText, (chosen ? "Click to exclude " : "Click to include ") + m.label);
    }
    b.doc.setHideUnselected(true);
    markers = noteMarkers(b.doc, false);
    for (const NoteMarker& m : markers)
        EXPECT_TRUE(m.pitch == C || m.pitch == E);
    EXPECT_FALSE(markers.empty());
    // Nothing printed in the search modes.
    EXPECT_TRUE(noteMarkers(b.doc, true).empty());

    b.doc.setMode(ModeChordSearch); // clears the selection
    // Hiding is set again after the change of mode. With nothing selected, it leaves no marker at
    // all.
    b.doc.setHideUnselected(true);
    EXPECT_TRUE(noteMarkers(b.doc, false).empty());
}

TEST(InfoBandText, ScalesChordsAndSearchLines)
{
    Board b;
    b.scales("A", "Major");
    EXPECT_EQ(infoBandLines(b.doc), (std::vector<std::string>{"Instrument : Guitar (6 String)",
                                                              "Tuning : Standard (E-A-D-G-B-E)",
                                                              "Key : A Major (A-B-C#-D-E-F#-G#)"}));
    b.chords("D", "Major");
    // Chord notes are listed in pitch order from A, not from the root: A is 0, D is 5 and F# is 9.
    // A scale line starts at its key.
    EXPECT_EQ(infoBandLines(b.doc).at(2), "Chord : D Major (M) 3 Notes (A - D - F#)");
    b.doc.setMode(ModeScaleSearch);
    EXPECT_TRUE(infoBandLines(b.doc).empty());
    b.doc.setMode(ModeChordSearch);
    EXPECT_TRUE(infoBandLines(b.doc).empty());
}

TEST(InfoBandText, AutoNamingSpellsTheKeyScaleAndChordLines)
{
    Board b;
    b.app.preferences.values.autoNoteNaming = 1;
    // Automatic naming may rename the key itself: A# is chosen, but the line reads Bb, and the
    // scale is spelled with flats to match.
    b.scales("A#", "Minor");
    EXPECT_EQ(infoBandLines(b.doc).at(2), "Key : Bb Minor (Bb-C-Db-Eb-F-Gb-Ab)");
    b.chords("A#", "7th");
    EXPECT_EQ(infoBandLines(b.doc).at(2), "Chord : Bb 7th (7) 4 Notes (Bb - D - F - Ab)");
    b.chords("D", "Major");
    EXPECT_EQ(infoBandLines(b.doc).at(2), "Chord : D Major (M) 3 Notes (A - D - F#)");
    // With automatic naming off, the same chord keeps the chosen A#, and its seventh, pitch class
    // 11, reads G# instead of Ab.
    b.app.preferences.values.autoNoteNaming = 0;
    b.chords("A#", "7th");
    EXPECT_EQ(infoBandLines(b.doc).at(2), "Chord : A# 7th (7) 4 Notes (A# - D - F - G#)");
}

TEST(InfoBandText, PairedStringsShowTheCourses)
{
    Board b;
    b.doc.chooseInstrument(*findByName(b.app.instruments, "Mandolin"));
    // For paired strings the count reads as courses times two, and the tuning lists one name for
    // each course, four rather than eight.
    EXPECT_EQ(infoBandLines(b.doc).at(0), "Instrument : Mandolin (4x2 String)");
    EXPECT_EQ(infoBandLines(b.doc).at(1), "Tuning : Standard (G-D-A-E)");
}
