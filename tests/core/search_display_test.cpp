/*
 * Shows one row of a search in the document, then checks what the document holds and what its
 * listener was told. The fixture brings the document into a search mode, empties the recorder, and
 * gets its rows from a real search, so what is on record afterwards comes from showSearchResult.
 */
#include "search/ShowSearchResult.h"
#include "search_fixture.h"

#include <gtest/gtest.h>

namespace {

// Keeps the last status text that was not empty; a change without one leaves it as it was.
struct RecordingListener : DocumentListener {
    std::string status;
    std::vector<DocumentChange> changes;
    int stops = 0;
    void documentChanged(const DocumentChange& change) override
    {
        changes.push_back(change);
        if (!change.statusText.empty())
            status = change.statusText;
    }
    void stopPlayer() override { ++stops; }
    // The one change a result is told as.
    bool toldOnce(unsigned parts) const
    {
        // Asks for exactly one change with at least the given parts; further parts are allowed.
        return changes.size() == 1 && (changes[0].parts & parts) == parts && changes[0].changesBoard();
    }
};

// The document in a search mode with C, E and G selected, as the search
// window finds it.
struct SearchingDocument : SearchData {
    RecordingListener listener;

    explicit SearchingDocument(int mode)
    {
        // SearchData turns this off, and the rows would then read C/B#/Dbb 7th, which a look-up of
        // "C 7th" does not find.
        app.preferences.values.autoNoteNaming = 1;
        doc.setListener(&listener);
        doc.replaceData();
        doc.setViewReady();
        doc.respellScale();
        doc.setMode(mode);
        select({"C", "E", "G"});
        // This comes last, so that the set-up leaves nothing on record. The assignment empties the
        // object in place, and the pointer given to setListener still leads to it.
        listener = RecordingListener{};
    }

    SearchRow row(SearchKind kind, const std::string& text)
    {
        SearchLog log = run(kind, 1);
        const SearchRow* found = log.find(text);
        EXPECT_NE(found, nullptr) << text;
        // Returns a copy, since found points into log, which ends with this method.
        return found ? *found : SearchRow{};
    }
};

} // namespace

TEST(ShowSearchResult, ScaleRowShowsTheScaleSpelledInItsKey)
{
    SearchingDocument d(ModeScaleSearch);
    showSearchResult(d.doc, d.row(SearchKind::Scales, "F Major"));
    EXPECT_EQ(d.doc.mode(), ModeScales);
    EXPECT_EQ(d.doc.modeCaption(), "- Scales -");
    EXPECT_EQ(d.doc.currentKey(), &d.key("F"));
    EXPECT_EQ(d.doc.currentScale(), &d.scale("Major"));
    // Pitch classes count from A as 0, so 1 is A# or Bb, and the 3 and 7 asked for in these tests
    // are C and E.
    EXPECT_EQ(d.doc.scaleNoteName(1), "Bb") << "spelled in F, not in A";
    EXPECT_EQ(d.listener.status,
              "@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'   Key: 'F (F-G-A-Bb-C-D-E)'   "
              "Scale: 'Major'");
    EXPECT_TRUE(d.listener.toldOnce(DocumentChange::Mode | DocumentChange::Key | DocumentChange::Scale
                                    | DocumentChange::Spelling | DocumentChange::Described));
    // Not a mode change: the selection stays for the next search, and
    // nothing stops the player.
    EXPECT_TRUE(d.doc.isNoteSelected(3));
    EXPECT_EQ(d.listener.stops, 0);
}

TEST(ShowSearchResult, ChordRowShowsTheChordInItsKey)
{
    SearchingDocument d(ModeChordSearch);
    showSearchResult(d.doc, d.row(SearchKind::Chords, "C 7th"));
    EXPECT_EQ(d.doc.mode(), ModeChords);
    EXPECT_EQ(d.doc.modeCaption(), "- Chords -");
    EXPECT_EQ(d.doc.currentKey(), &d.key("C"));
    EXPECT_EQ(d.doc.currentChord(), &d.chord("7th"));
    EXPECT_EQ(d.doc.chordDegree(1), 4) << "A# is the 7th's fourth note in C";
    EXPECT_EQ(d.listener.status,
              "@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'  Chord: 'C 7 (7th)'");
    EXPECT_TRUE(d.listener.toldOnce(DocumentChange::Mode | DocumentChange::Key | DocumentChange::Chord
                                    | DocumentChange::Described));
    EXPECT_TRUE(d.doc.isNoteSelected(7));
}

TEST(ShowSearchResult, EmptyRowChangesNothing)
{
    SearchingDocument d(ModeChordSearch);
    showSearchResult(d.doc, SearchRow{});
    EXPECT_EQ(d.doc.mode(), ModeChordSearch);
    EXPECT_TRUE(d.listener.changes.empty());
}
