/*
 * Covers moving about the board by keyboard and putting its cells into words. The cursor tests are
 * plain arithmetic on string, fret and neck, from a table of moves. The description test drives
 * one document through scales, chords, scale search and a capo in turn, each step building on the
 * state left by the one before, so its order matters.
 */
#include "DefaultData.h"
#include "fretboard/BoardCursor.h"
#include "fretboard/CellDescription.h"
#include "fretboard/FretboardDoc.h"
#include "support/NamedRecords.h"

#include <gtest/gtest.h>

using Move = BoardCursor::Move;

TEST(BoardCursor, KeysStepAcrossTheStringsAndAlongTheNeckAndStayOnTheBoard)
{
    struct Case {
        BoardCursor from;
        Move move;
        int frets;
        bool leftHanded;
        BoardCursor to;
    };
    // Moves past an edge leave the cursor where it is. The 24-fret rows show that the edge follows
    // the neck: from fret 12, Right stays on a 12-fret neck and goes to 13 on the longer one.
    // Left-handed play swaps Left and Right, while Home still means the nut.
    const Case cases[] = {
        {{2, 3}, Move::Up, 12, false, {1, 3}},   {{2, 3}, Move::Down, 12, false, {3, 3}},
        {{0, 3}, Move::Up, 12, false, {0, 3}},   {{5, 3}, Move::Down, 12, false, {5, 3}},
        {{2, 3}, Move::Right, 12, false, {2, 4}}, {{2, 3}, Move::Left, 12, false, {2, 2}},
        {{2, 0}, Move::Left, 12, false, {2, 0}}, {{2, 12}, Move::Right, 12, false, {2, 12}},
        {{2, 12}, Move::Right, 24, false, {2, 13}}, {{2, 7}, Move::Home, 12, false, {2, 0}},
        {{2, 7}, Move::End, 12, false, {2, 12}},  {{2, 7}, Move::End, 24, false, {2, 24}},
        // Left-handed, the nut is at the right.
        {{2, 3}, Move::Right, 12, true, {2, 2}},  {{2, 3}, Move::Left, 12, true, {2, 4}},
        {{2, 3}, Move::Up, 12, true, {1, 3}},     {{2, 7}, Move::Home, 12, true, {2, 0}},
    };
    for (const Case& c : cases) {
        const BoardCursor to = c.from.moved(c.move, 6, Neck{c.frets, 0}, c.leftHanded);
        EXPECT_EQ(to, c.to) << c.from.string << ":" << c.from.fret << " move " << int(c.move) << " at "
                            << c.frets << (c.leftHanded ? " left-handed" : "");
    }
    // Strings count from 0, so the last of four is 3; fret 0 is the open string, so fret 12 itself
    // is still on the neck.
    EXPECT_EQ((BoardCursor{9, 20}.clamped(4, Neck{12, 0})), (BoardCursor{3, 12}));
    // Columns hold the fretted cells first, fret 3 in column 2, and the open string after the last
    // fret.
    EXPECT_EQ((BoardCursor{2, 0}.column(Neck{24, 0})), 24) << "the open string's column";
    EXPECT_EQ((BoardCursor{2, 3}.column(Neck{24, 0})), 2);
}

TEST(CellDescription, NamesTheCellItsNoteDegreeAndSelection)
{
    DefaultData d;
    d.app.preferences.values.autoNoteNaming = 1;
    FretboardDoc doc(d.app);
    doc.replaceData();
    doc.setViewReady();
    const Neck& neck = doc.neck();

    doc.chooseKey(d.key("G"));
    doc.chooseScale(d.scale("Major"));
    EXPECT_EQ(describeCell(doc, 1, neck.columnOfFret(3)), "string 2, fret 3, D, degree 5");
    EXPECT_EQ(describeCell(doc, 0, neck.openColumn()), "string 1, open, E, degree 6");
    // G major has F sharp, so F gets its name but no degree.
    EXPECT_EQ(describeCell(doc, 0, neck.columnOfFret(1)), "string 1, fret 1, F") << "outside the scale";
    // Marking adds to the description and leaves the note and degree in place.
    doc.markCell(1, neck.columnOfFret(3));
    EXPECT_EQ(describeCell(doc, 1, neck.columnOfFret(3)), "string 2, fret 3, D, degree 5, selected");
    EXPECT_EQ(describeBoard(doc), "Guitar, Standard tuning, G Major, Scales mode");

    doc.setMode(ModeChords);
    doc.chooseKey(d.key("C"));
    doc.chooseChord(d.chord("7th"));
    EXPECT_EQ(describeCell(doc, 1, neck.columnOfFret(1)), "string 2, fret 1, C, root");
    EXPECT_EQ(describeCell(doc, 2, neck.columnOfFret(3)), "string 3, fret 3, Bb, degree b7");
    EXPECT_EQ(describeBoard(doc), "Guitar, Standard tuning, C 7th, Chords mode");

    doc.setMode(ModeScaleSearch);
    doc.selectNote(d.key("D").pitch);
    // The same cell had a degree in G major; in a scale search there is no chosen scale to count
    // from.
    EXPECT_EQ(describeCell(doc, 1, neck.columnOfFret(3)), "string 2, fret 3, D, selected");
    EXPECT_EQ(describeCell(doc, 1, neck.columnOfFret(1)), "string 2, fret 1, C");

    // With the capo at fret 3 the open E string sounds three semitones higher, as G, and fret 2
    // lies behind the capo.
    doc.setNeck({12, 3});
    EXPECT_EQ(describeCell(doc, 0, neck.columnOfFret(2)), "string 1, fret 2, under the capo");
    EXPECT_EQ(describeCell(doc, 0, neck.openColumn()), "string 1, open, G") << "the open string sounds at the capo";
}
