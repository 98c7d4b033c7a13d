// The mouse rules of the board on a document without a window: what a click
// on a marker does in each mode, when a rubber band may start and what it
// marks, and when hovering sounds a note.
#include "DefaultData.h"
#include "MarkedCells.h"
#include "fretboard/BoardClick.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/NoteRegionList.h"
#include "fretboard/RubberBandSelection.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The default guitar in a mode, with markers of radius 10 laid out on a
// grid: string s at y = 100 + 40 s, column c at x = 100 + 50 c.
struct Board : DefaultData {
    // The base class DefaultData is built before the members, so app is ready when doc is
    // constructed on it.
    FretboardDoc doc{app};
    NoteRegionList regions;

    explicit Board(int mode)
    {
        doc.replaceData();
        doc.setMode(mode);
    }

    // The centre of string 2, column 4 is x = 100 + 200 = 300 and y = 100 + 80 = 180.
    static BoardPoint centre(int string, int column) { return {100 + 50 * column, 100 + 40 * string}; }

    // The reference points into the region list, whose storage a later append may move, so a test
    // that goes on adding must take a copy.
    const NoteRegion& add(int string, int column, PitchClass pitch = 0)
    {
        NoteRegion r;
        r.centre = centre(string, column);
        r.radius = 10;
        r.string = string;
        r.column = column;
        r.pitchClass = pitch;
        return regions.append(r);
    }

    // A band just around the centres of two markers.
    static BoardRect around(std::pair<int, int> a, std::pair<int, int> b)
    {
        // The first marker must be the upper left one. The margins are added outwards from that
        // order, and with the markers swapped they would shrink the band until it missed both
        // centres.
        const BoardPoint p = centre(a.first, a.second), q = centre(b.first, b.second);
        // Six pixels above and below make a band along one string 12 high, just over the ten
        // pixels a rubber band has to exceed.
        return normalised({p.x - 3, p.y - 6, q.x + 3, q.y + 6});
    }

    Cells marked() const { return markedCells(doc); }
};

} // namespace

TEST(BoardClick, EachModeDoesItsOwnThing)
{
    // The field sounds is the expected return value of clickMarker, while marked and pitchSelected
    // describe what the click leaves in the document.
    struct Case {
        const char* what;
        int mode;
        bool freePlay;
        bool ctrl;
        bool sounds;
        Cells marked;
        bool pitchSelected;
    };
    const Case cases[] = {
        {"scales, plain click sounds", ModeScales, false, false, true, {}, false},
        {"scales, ctrl marks", ModeScales, false, true, false, {{2, 4}}, false},
        {"chords, ctrl marks", ModeChords, false, true, false, {{2, 4}}, false},
        {"chords, free play ignores", ModeChords, true, true, false, {}, false},
        {"scales, free play ignores a plain click", ModeScales, true, false, false, {}, false},
        {"scale search selects", ModeScaleSearch, false, false, false, {}, true},
        {"chord search, ctrl selects too", ModeChordSearch, false, true, false, {}, true},
    };
    for (const Case& c : cases) {
        // A new board for each row, so that no mark or selected pitch carries over from the row
        // before.
        Board b(c.mode);
        b.doc.setFreePlay(c.freePlay);
        // String 2, column 4 and pitch 7 are all different, so a marked cell cannot be mistaken
        // for a selected pitch.
        const NoteRegion marker = b.add(2, 4, 7);
        EXPECT_EQ(clickMarker(b.doc, marker, c.ctrl), c.sounds) << c.what;
        EXPECT_EQ(b.marked(), c.marked) << c.what;
        EXPECT_EQ(b.doc.isNoteSelected(7), c.pitchSelected) << c.what;
    }
}

// Clicking twice is a toggle in both kinds of mode, but the selection flag stays set after the
// last mark has gone. An empty set of marks therefore does not imply a cleared flag.
TEST(BoardClick, SecondCtrlClickUnmarksAndKeepsTheFlag)
{
    Board b(ModeScales);
    const NoteRegion marker = b.add(0, 4);
    clickMarker(b.doc, marker, true);
    clickMarker(b.doc, marker, true);
    EXPECT_TRUE(b.marked().empty());
    EXPECT_TRUE(b.doc.selectionFlag());

    // In a search mode a plain click toggles the pitch, so the second one deselects it.
    Board search(ModeChordSearch);
    const NoteRegion note = search.add(0, 4, 3);
    clickMarker(search.doc, note, false);
    clickMarker(search.doc, note, false);
    EXPECT_FALSE(search.doc.isNoteSelected(3));
}

TEST(BoardClick, RubberBandAndHoverFollowModeFreePlayAndVoicing)
{
    struct Case {
        int mode;
        bool freePlay;
        bool voicing;
        bool band;
        bool hover;
    };
    // Free play swaps the two answers in scales and chords mode: no band, but hovering sounds.
    // Auto chord voicing stops the band in chords mode and leaves scales mode alone. In the search
    // rows both answers are no.
    const Case cases[] = {
        {ModeScales, false, false, true, false},     {ModeScales, true, false, false, true},
        {ModeScales, false, true, true, false},      {ModeChords, false, false, true, false},
        {ModeChords, false, true, false, false},     {ModeChords, true, false, false, true},
        {ModeScaleSearch, false, false, false, false}, {ModeChordSearch, true, false, false, false},
    };
    for (const Case& c : cases) {
        Board b(c.mode);
        b.doc.setFreePlay(c.freePlay);
        b.app.preferences.values.autoChordVoicing = c.voicing ? 1 : 0;
        EXPECT_EQ(canStartRubberBand(b.doc), c.band) << c.mode << c.freePlay << c.voicing;
        EXPECT_EQ(hoverSounds(b.doc), c.hover) << c.mode << c.freePlay << c.voicing;
    }
}

TEST(RubberBand, WithoutCtrlReplacesTheMarksOfTheMarkers)
{
    Board b(ModeScales);
    for (int c : {1, 2, 4})
        b.add(1, c);
    b.add(0, 4);
    b.doc.markCell(0, 4);
    // The band covers x 147 to 203 and y 134 to 146, which takes in columns 1 and 2 of string 1.
    // Column 4 at x = 300 stays outside, and so does the marked cell on string 0, which loses its
    // mark.
    applyRubberBand(b.doc, b.regions, Board::around({1, 1}, {1, 2}), false);
    EXPECT_EQ(b.marked(), (Cells{{1, 1}, {1, 2}}));
    EXPECT_TRUE(b.doc.selectionFlag());
}

TEST(RubberBand, WithCtrlTogglesWhatItMeetsAndLeavesTheRest)
{
    Board b(ModeScales);
    for (int c : {1, 2})
        b.add(1, c);
    b.add(0, 4);
    b.doc.markCell(0, 4);
    b.doc.markCell(1, 1);
    // Cell (1, 1) is already marked and gets unmarked, (1, 2) gets marked, and (0, 4) lies outside
    // the band and keeps its mark.
    applyRubberBand(b.doc, b.regions, Board::around({1, 1}, {1, 2}), true);
    EXPECT_EQ(b.marked(), (Cells{{0, 4}, {1, 2}}));
}

TEST(RubberBand, MeetingNothingClearsTheFlagAndKeepsCtrlMarks)
{
    Board b(ModeScales);
    // This marker is centred at (300, 100) and reaches down to y = 110, so a band starting at y =
    // 115 passes below it although their x ranges overlap.
    b.add(0, 4);
    b.doc.markCell(0, 4);
    // Between the first two strings, clear of every marker.
    applyRubberBand(b.doc, b.regions, {280, 115, 330, 125}, true);
    EXPECT_EQ(b.marked(), (Cells{{0, 4}}));
    // The flag is cleared even though a mark remains, so it tells whether the band met something
    // and not whether cells are marked.
    EXPECT_FALSE(b.doc.selectionFlag());
}

TEST(RubberBand, ChordsModeKeepsOnlyTheOpenStringOfAString)
{
    struct Case {
        int mode;
        Cells marked;
    };
    // Both markers are on string 0, at column 2 and at the open-string column 12. Chords mode
    // leaves one mark on the string and the open one wins, while scales mode keeps both.
    for (const Case& c : {Case{ModeChords, {{0, 12}}}, Case{ModeScales, {{0, 2}, {0, 12}}}}) {
        Board b(c.mode);
        b.add(0, 2);
        b.add(0, Neck{}.openColumn());
        applyRubberBand(b.doc, b.regions, Board::around({0, 2}, {0, Neck{}.openColumn()}), false);
        EXPECT_EQ(b.marked(), c.marked) << c.mode;
    }
}

TEST(RubberBand, OnlyABandWiderAndHigherThanTenPixelsCounts)
{
    // Both sides must be greater than ten, so exactly 10 fails however long the other side is, and
    // a click without movement (5, 5, 5, 5) is no band.
    const std::pair<BoardRect, bool> cases[] = {
        {{0, 0, 11, 11}, true}, {{0, 0, 10, 40}, false}, {{0, 0, 40, 10}, false}, {{5, 5, 5, 5}, false}};
    for (const auto& [rect, band] : cases)
        EXPECT_EQ(isRubberBand(rect), band) << rect.width() << "x" << rect.height();
    // A drag up and to the left, from (30, 40) to (10, 20), comes out with its corners in
    // ascending order.
    EXPECT_EQ(normalised({30, 40, 10, 20}), (BoardRect{10, 20, 30, 40}));
}
