/*
 * Checks which notes a play request yields for the state of the board, and with what settings they
 * are played. requestNotes reads the mode, the marked cells and the tuning of a FretboardDoc and
 * returns either notes paired with their strings or a plain run of notes, both with a spacing; it
 * returns no value when there is nothing to play. positionNote gives the pitch of a single cell,
 * and playSettings combines the instrument with the preferences. The document must have taken in
 * its data through replaceData before it has a current instrument.
 */
#include "core/DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/PlayRequest.h"
#include "support/NamedRecords.h"

#include <gtest/gtest.h>

namespace {

using Cells = std::vector<std::pair<int, int>>; // string, cell

// The built-in data on the first entries: the guitar in standard tuning,
// strings 0..5 sounding 64 59 55 50 45 40.
struct Requests : DefaultData {
    // The base class is constructed first, so app exists by the time the document is bound to it.
    FretboardDoc doc{app};

    Requests()
    {
        doc.replaceData();
        PreferenceRecord& p = app.preferences.values;
        // The three values differ so that the spacing in an expected result tells which preference
        // was used.
        p.tuningNoteDelay = 60;
        p.chordNoteDelay = 40;
        p.scaleNoteDuration = 50;
    }

    // Cells 0 to 11 are frets 1 to 12 and cell 12 is the open string, so an open string has the
    // highest number.
    void mark(int mode, const Cells& cells)
    {
        doc.setMode(mode);
        for (auto [string, cell] : cells)
            doc.markCell(string, cell);
    }
};

// The two lists in notes run in parallel: the pitches first, then the string that sounds each of
// them.
RequestNotes staged(StagedNotes notes, int spacing)
{
    return {false, std::move(notes), {}, spacing};
}

RequestNotes sequence(std::vector<int> notes, int spacing)
{
    return {true, {}, std::move(notes), spacing};
}

} // namespace

TEST(PlayRequest, TheTuningRunsFromTheLastStringToTheFirstInEveryMode)
{
    // A cell is marked in each mode to show that the tuning ignores marks.
    for (int mode : {ModeScales, ModeChords, ModeScaleSearch, ModeChordSearch}) {
        Requests r;
        r.mark(mode, {{0, 3}});
        EXPECT_EQ(requestNotes(r.doc, PlayRequest::Tuning),
                  staged({{40, 45, 50, 55, 59, 64}, {5, 4, 3, 2, 1, 0}}, 60))
            << mode;
    }
}

TEST(PlayRequest, ChordsTakeEachStringsHighestMarkedCell)
{
    struct Case {
        const char* what;
        Cells cells;
        PlayRequest request;
        std::optional<RequestNotes> expected;
    };
    // A pitch is the open string plus the cell plus one: cell 2 on string 5 gives 40 + 3 = 43, and
    // cell 1 on string 3 gives 50 + 2 = 52. "Highest" goes by cell number, which is why cell 12,
    // the open string, beats fret 3 in the first row. Pluck Chord keeps its 5 ms whatever
    // chordNoteDelay says.
    const Case cases[] = {
        {"the open string outranks a fret", {{0, 12}, {0, 2}}, PlayRequest::Ascending, staged({{64}, {0}}, 40)},
        {"the highest fret wins", {{1, 0}, {1, 2}}, PlayRequest::Ascending, staged({{62}, {1}}, 40)},
        {"Ascending from string 0", {{5, 2}, {0, 12}, {3, 1}}, PlayRequest::Ascending,
         staged({{64, 52, 43}, {0, 3, 5}}, 40)},
        {"Descending from the last string", {{5, 2}, {0, 12}, {3, 1}}, PlayRequest::Descending,
         staged({{43, 52, 64}, {5, 3, 0}}, 40)},
        {"Pluck Chord from the last string, 5 ms apart", {{5, 2}, {0, 12}, {3, 1}}, PlayRequest::PluckChord,
         staged({{43, 52, 64}, {5, 3, 0}}, 5)},
        {"rows past the last string are ignored", {{7, 2}, {2, 12}}, PlayRequest::Ascending,
         staged({{55}, {2}}, 40)},
        {"nothing marked", {}, PlayRequest::PluckChord, std::nullopt},
    };
    for (const Case& c : cases) {
        Requests r;
        r.mark(ModeChords, c.cells);
        EXPECT_EQ(requestNotes(r.doc, c.request), c.expected) << c.what;
    }
}

TEST(PlayRequest, ScalesRunOverStringsAndCellsInPlayingOrder)
{
    // Last string: open, fret 2, fret 5; fifth string: fret 1 and open.
    const Cells cells = {{5, 12}, {5, 1}, {5, 4}, {4, 0}, {4, 12}};
    struct Case {
        PlayRequest request;
        std::vector<int> notes;
    };
    // Within a string the open note comes before the frets, although its cell number is the
    // highest. 45 appears twice, from fret 5 of the last string and from the open fifth one; equal
    // pitches are not merged. Descending is the exact reverse.
    const Case cases[] = {
        {PlayRequest::Ascending, {40, 42, 45, 45, 46}},
        {PlayRequest::Descending, {46, 45, 45, 42, 40}},
        {PlayRequest::PluckChord, {46, 45, 45, 42, 40}}, // as Descending in Scales mode
    };
    for (const Case& c : cases) {
        Requests r;
        r.mark(ModeScales, cells);
        EXPECT_EQ(requestNotes(r.doc, c.request), sequence(c.notes, 50));
    }
}

TEST(PlayRequest, OnlyTheTuningPlaysInTheSearchModesOrWithNothingMarked)
{
    struct Case {
        int mode;
        Cells cells;
    };
    const Case cases[] = {
        {ModeScaleSearch, {{0, 12}, {1, 0}}},
        {ModeChordSearch, {{0, 12}, {1, 0}}},
        {ModeScales, {}},
        {ModeChords, {}},
    };
    for (const Case& c : cases) {
        Requests r;
        r.mark(c.mode, c.cells);
        for (PlayRequest request : {PlayRequest::Ascending, PlayRequest::Descending, PlayRequest::PluckChord})
            EXPECT_EQ(requestNotes(r.doc, request), std::nullopt) << c.mode;
        // The tuning still plays, so the empty results above come from the mode or the missing
        // marks and not from a document without a tuning.
        EXPECT_NE(requestNotes(r.doc, PlayRequest::Tuning), std::nullopt) << c.mode;
    }
}

TEST(PlayRequest, NothingPlaysWithoutAnInstrumentAndTuning)
{
    Requests r;
    InstrumentDef untuned;
    untuned.name = "Untuned";
    untuned.stringCount = 6;
    untuned.midiProgram = 40;
    // Choosing an instrument that has no tunings leaves no current tuning, even though one was
    // current before.
    r.doc.chooseInstrument(r.app.instruments.append(untuned));
    ASSERT_EQ(r.doc.currentTuning(), nullptr);
    EXPECT_EQ(requestNotes(r.doc, PlayRequest::Tuning), std::nullopt);
    EXPECT_EQ(positionNote(r.doc, 0, 12), std::nullopt);

    FretboardDoc empty(r.app); // before the lists make anything current
    EXPECT_EQ(requestNotes(empty, PlayRequest::Tuning), std::nullopt);
    EXPECT_EQ(positionNote(empty, 0, 12), std::nullopt);
    EXPECT_EQ(playSettings(empty).program, 0);
}

TEST(PlayRequest, PositionNotesCountFretsFromTheOpenString)
{
    Requests r; // string 0 is E 64, string 5 E 40
    struct Case {
        int string;
        int column;
        std::optional<int> note;
    };
    // The last four rows step just outside the valid strings and columns, where the result is no
    // value rather than a clamped note.
    const Case cases[] = {
        {0, 12, 64}, // column 12 is the open string
        {0, 0, 65},  // column 0 is fret 1
        {0, 11, 76}, // column 11 is fret 12
        {5, 12, 40},
        {5, 2, 43},
        {6, 0, std::nullopt}, // a guitar has no seventh string
        {-1, 0, std::nullopt},
        {0, 13, std::nullopt},
        {0, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(positionNote(r.doc, c.string, c.column), c.note) << c.string << ":" << c.column;
}

TEST(PlayRequest, SettingsComeFromTheInstrumentAndThePreferences)
{
    // The order in PlaySettings is program, paired strings, velocity, duration. Programs count
    // from 0, as in the MIDI message. The guitar and the mandolin share program 25, so only the
    // second member tells them apart.
    Requests r;
    r.app.preferences.values.velocity = 90;
    r.app.preferences.values.noteDuration = 700;
    EXPECT_EQ(playSettings(r.doc), (PlaySettings{25, false, 90, 700})); // Acoustic Guitar (steel)
    r.doc.chooseInstrument(*findByName(r.app.instruments, "Bass Guitar"));
    EXPECT_EQ(playSettings(r.doc), (PlaySettings{33, false, 90, 700})); // Electric Bass (finger)
    r.doc.chooseInstrument(*findByName(r.app.instruments, "Mandolin"));
    EXPECT_EQ(playSettings(r.doc), (PlaySettings{25, true, 90, 700})); // paired strings
}
