// Notes from a MIDI instrument taken by the board without a window: the
// search selection they toggle and the cells they mark.
#include "DefaultData.h"
#include "MarkedCells.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/PlayedNote.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct Played : DefaultData {
    FretboardDoc doc{app};

    explicit Played(int mode)
    {
        doc.replaceData();
        doc.setMode(mode);
    }

    std::set<PitchClass> selected() const
    {
        std::set<PitchClass> pitches;
        for (PitchClass p = 0; p < 12; ++p) {
            if (doc.isNoteSelected(p))
                pitches.insert(p);
        }
        return pitches;
    }
};

} // namespace

TEST(PlayedNote, SearchModesToggleThePlayedPitchClasses)
{
    struct Case {
        std::vector<int> notes;
        std::vector<const char*> selected;
    };
    // MIDI 60 is middle C, 64 E, 67 G, 69 A; a pitch class struck twice,
    // in any octave, is deselected again, as a second click deselects it.
    const Case cases[] = {
        {{60, 64, 67}, {"C", "E", "G"}},
        {{48, 64, 67, 72}, {"E", "G"}},
        {{60, 64, 60}, {"E"}},
        {{21, 127, 0}, {"A", "G", "C"}},
        {{61, 66, 69, 73}, {"F#", "A"}},
        {{}, {}},
    };
    for (int mode : {ModeScaleSearch, ModeChordSearch}) {
        Played board(mode);
        for (const Case& c : cases) {
            board.doc.clearSelection();
            for (int note : c.notes)
                takePlayedNote(board.doc, note);
            std::set<PitchClass> expected;
            for (const char* name : c.selected)
                expected.insert(board.key(name).pitch);
            EXPECT_EQ(board.selected(), expected) << "mode " << mode << ", " << c.notes.size() << " notes";
            EXPECT_TRUE(markedCells(board.doc).empty());
        }
    }
}

TEST(PlayedNote, ScalesAndChordsMarkTheLowestFretOfAFreeString)
{
    // The standard guitar: string 0 is E4 (64), then B3 59, G3 55, D3 50,
    // A2 45 and E2 40; column c is fret c + 1, column 12 the open string.
    struct Case {
        const char* what;
        Cells taken;
        int note;
        Cells marked; // the taken cells, then the new one, if any
    };
    const Case cases[] = {
        {"lowest string open", {}, 40, {{5, 12}}},
        {"an open string beats a fretted one", {}, 64, {{0, 12}}},
        {"middle C at fret 1 of the B string", {}, 60, {{1, 0}}},
        {"B string taken: fret 5 of G", {{1, 3}}, 60, {{1, 3}, {2, 4}}},
        {"B and G taken: fret 10 of D", {{1, 3}, {2, 12}}, 60, {{1, 3}, {2, 12}, {3, 9}}},
        {"no free string reaches it", {{1, 3}, {2, 12}, {3, 0}}, 60, {{1, 3}, {2, 12}, {3, 0}}},
        {"the note already marked is played on the next string", {{5, 4}}, 45, {{4, 12}, {5, 4}}},
        {"fret 12 of the first string", {}, 76, {{0, 11}}},
        {"above fret 12", {}, 77, {}},
        {"below the lowest string", {}, 39, {}},
    };
    for (int mode : {ModeScales, ModeChords}) {
        Played board(mode);
        for (const Case& c : cases) {
            board.doc.clearGrid();
            for (auto [string, column] : c.taken)
                board.doc.toggleCell(string, column);
            takePlayedNote(board.doc, c.note);
            EXPECT_EQ(markedCells(board.doc), c.marked) << c.what << " in mode " << mode;
            EXPECT_TRUE(board.selected().empty()) << c.what;
        }
    }
}

TEST(PlayedNote, TheCellFollowsTheTuning)
{
    Played board(ModeScales);
    // Drop D lowers the last string to D2 (38): E2 is then its second fret.
    board.doc.chooseTuning(*board.app.instruments.first()->findTuning("Drop D"));
    EXPECT_EQ(freeStringCell(board.doc, 40), (BoardCell{5, 1}));
    EXPECT_EQ(freeStringCell(board.doc, 38), (BoardCell{5, 12}));
}

TEST(PlayedNote, FreePlayMarksNothing)
{
    Played board(ModeScales);
    board.doc.setFreePlay(true);
    takePlayedNote(board.doc, 60);
    EXPECT_TRUE(markedCells(board.doc).empty());
}
