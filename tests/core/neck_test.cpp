#include "core/DefaultData.h"
#include "core/MarkedCells.h"
#include "fretboard/ChordVoicing.h"
#include "fretboard/BoardGeometry.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/InfoBandText.h"
#include "fretboard/InlayLayout.h"
#include "fretboard/NoteMarker.h"
#include "fretboard/NoteRegionList.h"
#include "fretboard/PaperPlacement.h"
#include "fretboard/PlayRequest.h"
#include "fretboard/PlayedNote.h"
#include "fretboard/ScreenPlacement.h"
#include "support/NamedRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

BoardGeometry boardFor(int clientWidth, int frets, bool graphical, int capo = 0)
{
    const ScreenPlacement placement = ScreenPlacement::forClient(clientWidth, 600, 6, 1.0, frets);
    BoardSpec spec;
    spec.rect = {0, 0, placement.width, placement.height};
    spec.textHeight = 12;
    spec.stringCount = 6;
    spec.graphicalFrets = graphical;
    spec.neck = {frets, capo};
    return layOutBoard(spec);
}

// The built-in guitar in standard tuning, strings 0..5 sounding 64 59 55 50
// 45 40.
struct Guitar : DefaultData {
    FretboardDoc doc{app};
    Guitar()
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
};

// Auto Chord Voicing of C major over the markers the board draws, from the
// marker of string 0 at this column.
Cells voicedFrom(Guitar& g, int column)
{
    g.doc.setMode(ModeChords);
    g.doc.chooseKey(g.key("C"));
    g.doc.chooseChord(g.chord("Major"));
    g.app.preferences.values.autoChordVoicing = 1;
    NoteRegionList regions;
    for (const NoteMarker& m : noteMarkers(g.doc, false)) {
        NoteRegion r;
        r.string = m.string;
        r.column = m.column;
        r.pitchClass = m.pitch;
        regions.append(r);
    }
    NoteRegion hovered;
    for (const NoteRegion& r : regions.regions()) {
        if (r.string == 0 && r.column == column)
            hovered = r;
    }
    autoVoiceChord(g.doc, hovered, regions);
    return markedCells(g.doc);
}

} // namespace

TEST(Neck, ChordVoicingUpTheLongNeckAndFromTheCapo)
{
    {
        // From the C at fret 20: the window of frets 20 to 24.
        Guitar g;
        g.doc.setNeck({24, 0});
        EXPECT_EQ(voicedFrom(g, 19), (Cells{{0, 19}, {1, 19}, {2, 20}, {3, 21}, {4, 21}, {5, 19}}));
    }
    {
        // From the open string at a capo on the third fret: it and frets 4 to 7.
        Guitar g;
        g.doc.setNeck({12, 3});
        EXPECT_EQ(voicedFrom(g, 12), (Cells{{0, 12}, {1, 4}, {2, 4}, {3, 4}, {4, 12}, {5, 12}}));
    }
}

TEST(Neck, OnlyTwelveToTwentyFourFretsAndACapoBelowTheTwelfth)
{
    EXPECT_TRUE(makeNeck(12, 0));
    EXPECT_TRUE(makeNeck(24, 11));
    for (auto [frets, capo] : {std::pair{11, 0}, {25, 0}, {24, 12}, {12, -1}})
        EXPECT_FALSE(makeNeck(frets, capo)) << frets << " " << capo;
    const Neck neck{24, 3};
    EXPECT_EQ(neck.openColumn(), 24);
    EXPECT_EQ(neck.semitones(neck.openColumn()), 3);
    EXPECT_EQ(neck.columnSounding(3), 24);
    EXPECT_EQ(neck.columnSounding(4), 3);
    // Frets 1 to 3 lie under the capo or at it, where the open string sounds.
    for (int column : {0, 1, 2, 25, -1})
        EXPECT_FALSE(neck.carriesNotes(column)) << column;
    for (int column : {3, 23, 24})
        EXPECT_TRUE(neck.carriesNotes(column)) << column;
}

TEST(Neck, FretsOfALongNeckLieWhereEqualTemperamentPutsThem)
{
    for (int frets : {15, 19, 22, 24}) {
        for (int clientWidth : {600, 1000, 1366, 1600, 1920, 3840}) {
            for (bool graphical : {false, true}) {
                SCOPED_TRACE(testing::Message() << frets << " frets, " << clientWidth << (graphical ? " graphical" : ""));
                const BoardGeometry g = boardFor(clientWidth, frets, graphical);
                ASSERT_EQ(g.frets, frets);
                // The last wire ends at the board's end.
                const double reach = (g.board.right - g.nut.right) - (g.fretWireWidth - g.fretWireWidth / 2);
                const double scale = reach / (1.0 - std::exp2(-frets / 12.0));
                for (int f = 1; f <= frets; ++f)
                    EXPECT_NEAR(g.fretX[f - 1] - g.nut.right, scale * (1.0 - std::exp2(-f / 12.0)), 1.0) << f;
                EXPECT_EQ(g.fretX[frets - 1], g.nut.right + static_cast<int>(reach));
                if (graphical) {
                    EXPECT_EQ(g.wires[frets - 1].right, g.board.right);
                }
                EXPECT_EQ(g.lastStrip.left, g.wires[frets - 1].right);
                EXPECT_EQ(g.layout.noteX[frets], g.nut.left - g.margin / 2);
            }
        }
    }
}

TEST(Neck, ALongerNeckKeepsTheFretSpacingOnAWiderBoard)
{
    // 808 wide at twelve frets; 1.5 times as long at 24, up to a multiple of 8.
    EXPECT_EQ(ScreenPlacement::forClient(1000, 600, 6, 1.0, 24).width, 1208);
    EXPECT_EQ(ScreenPlacement::forClient(1000, 600, 6, 1.0, 12).width, 808);
    // Fit to Window takes the longer board into account.
    EXPECT_LT(ScreenPlacement::fitZoom(1600, 1000, 6, 24), ScreenPlacement::fitZoom(1600, 1000, 6, 12));
    const ScreenPlacement fitted =
        ScreenPlacement::forClient(1600, 1000, 6, ScreenPlacement::fitZoom(1600, 1000, 6, 24), 24);
    EXPECT_LE(fitted.scrollWidth, 1600);
    // On paper the board still fits the page, one inch narrower, and is lower.
    const PaperPlacement twelve = PaperPlacement::forPage(1000, 6, 2480, 300, 300);
    const PaperPlacement long24 = PaperPlacement::forPage(1000, 6, 2480, 300, 300, 24);
    EXPECT_EQ(long24.board.left, twelve.board.left);
    EXPECT_EQ(long24.board.right, twelve.board.right);
    EXPECT_LT(long24.board.height(), twelve.board.height());
}

TEST(Neck, InlaysAboveTheTwelfthFret)
{
    for (int setting : {2, 3, 4}) {
        std::vector<int> singles, doubles;
        for (int f = 13; f <= 24; ++f) {
            if (inlayAt(setting, f) == InlayKind::Single)
                singles.push_back(f);
            if (inlayAt(setting, f) == InlayKind::Double)
                doubles.push_back(f);
        }
        EXPECT_EQ(singles, (std::vector<int>{15, 17, 19, 21})) << setting;
        EXPECT_EQ(doubles, (std::vector<int>{24})) << setting;
        EXPECT_EQ(inlayAt(1, 24), InlayKind::None);
    }
}

TEST(Neck, ACapoBarLiesInItsFretAndCarriesTheOpenStringsMarkers)
{
    const BoardGeometry g = boardFor(1000, 12, true, 3);
    const BoardRect& cell = g.cells[2];
    EXPECT_GT(g.capoBar.left, cell.left);
    EXPECT_LT(g.capoBar.right, cell.right);
    EXPECT_EQ(g.capoBar.top, g.board.top);
    EXPECT_EQ(g.capoBar.bottom, g.board.bottom);
    EXPECT_EQ(g.layout.noteX[12], cell.left + (cell.right - cell.left) / 2);
    EXPECT_TRUE(boardFor(1000, 12, true).capoBar.isEmpty());
}

TEST(Neck, TwentyFourFretsMarkTheWholeNeckAndPlayUpToTheLastFret)
{
    Guitar g;
    g.scales("C", "Major");
    g.doc.markCell(0, 3);
    g.doc.setNeck({24, 0});
    EXPECT_FALSE(g.doc.selectionFlag()); // the columns moved: the marks are gone
    const std::vector<NoteMarker> markers = noteMarkers(g.doc, false);
    // Seven pitch classes twice over 24 frets on six strings, and the open strings.
    EXPECT_EQ(markers.size(), 6u * 14u + 6u);
    int lastColumn = -1;
    for (const NoteMarker& m : markers) {
        if (m.string == 0)
            lastColumn = std::max(lastColumn, m.column);
    }
    EXPECT_EQ(lastColumn, 24); // the open string after fret 24's column 23
    EXPECT_EQ(positionNote(g.doc, 0, 23), 88);
    EXPECT_EQ(positionNote(g.doc, 0, 24), 64);
    EXPECT_FALSE(positionNote(g.doc, 0, 25));

    // Up the neck from the open string, then down again.
    g.doc.markCell(0, 23);
    g.doc.markCell(0, 24);
    g.doc.markCell(0, 14);
    std::optional<RequestNotes> up = requestNotes(g.doc, PlayRequest::Ascending);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->sequence, (std::vector<int>{64, 79, 88}));
    EXPECT_EQ(requestNotes(g.doc, PlayRequest::Descending)->sequence, (std::vector<int>{88, 79, 64}));

    // A note from a MIDI instrument finds its place above the twelfth fret.
    g.doc.clearGrid();
    EXPECT_EQ(freeStringCell(g.doc, 88), (BoardCell{0, 23}));
    g.doc.setNeck({12, 0});
    EXPECT_FALSE(freeStringCell(g.doc, 88));
}

TEST(Neck, ACapoOnTheThirdFretInGMajor)
{
    Guitar g;
    g.scales("G", "Major");
    g.doc.setNeck({12, 3});
    const std::vector<NoteMarker> markers = noteMarkers(g.doc, false);
    for (const NoteMarker& m : markers)
        EXPECT_TRUE(m.column >= 3) << "a marker below the capo at string " << m.string << " column " << m.column;
    EXPECT_EQ(infoBandLines(g.doc)[1], "Tuning : Standard (E-A-D-G-B-E), Capo 3");
    // The open high E sounds G at the capo.
    EXPECT_EQ(positionNote(g.doc, 0, 12), 67);
    EXPECT_FALSE(positionNote(g.doc, 0, 1));
    // Cells under the capo cannot be marked; the open string can.
    g.doc.markCell(0, 1);
    EXPECT_FALSE(g.doc.isMarked(0, 1));
    g.doc.markCell(0, 12);
    g.doc.markCell(0, 4);
    EXPECT_EQ(requestNotes(g.doc, PlayRequest::Ascending)->sequence, (std::vector<int>{67, 69}));
    // A played G4 lands on the open string, which sounds it at the capo.
    g.doc.clearGrid();
    EXPECT_EQ(freeStringCell(g.doc, 67), (BoardCell{0, 12}));
    EXPECT_FALSE(freeStringCell(g.doc, 41)); // below every string at the capo
}
