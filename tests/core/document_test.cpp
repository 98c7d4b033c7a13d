/*
 * Drives a FretboardDoc through its public calls and checks both its state and what it tells its
 * listener. Most tests build a fresh Document, which joins the default data, the document under
 * test and a listener that records titles, status lines, changes and player stops. A test
 * typically makes its choices, calls forget() to drop what the setup told, runs one action and
 * then inspects the record. Pitches are plain numbers counted from A, so A is 0, C is 3 and G is
 * 10, while spelledName() counts scale degrees from 0.
 */
#include "DefaultData.h"
#include "fretboard/FretboardDoc.h"
#include "search/ChordNoteTexts.h"
#include "support/NamedRecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// What the window would show: the last title and description line, and
// every change as it was told.
struct RecordingListener : DocumentListener {
    std::string title;
    std::string status;
    std::vector<DocumentChange> changes;
    int stops = 0;
    // The change count when the player was last asked to stop.
    int changesAtStop = -1;
    // A described change replaces the title even with an empty one, which is how a missing
    // instrument shows up. An empty status text leaves the last line standing instead.
    void documentChanged(const DocumentChange& change) override
    {
        changes.push_back(change);
        if (change.has(DocumentChange::Described)) {
            title = change.title;
            if (!change.statusText.empty())
                status = change.statusText;
        }
    }
    // Keeps how many changes had been told by the time of the stop: 0 means the player was stopped
    // before the listener heard of any change.
    void stopPlayer() override
    {
        ++stops;
        changesAtStop = static_cast<int>(changes.size());
    }
    unsigned lastParts() const { return changes.empty() ? 0 : changes.back().parts; }
    // Resets the title and status too, so a status read afterwards can only come from a later
    // change.
    void forget() { *this = RecordingListener{}; }
};

// The data is a base class, so app is built before doc, which is constructed from it.
struct Document : DefaultData {
    FretboardDoc doc{app};
    RecordingListener listener;
    Document()
    {
        // The listener goes in first so that it also hears the changes of the initial load. The
        // title is asked for last, since updateTitle() gives no title until the view is ready.
        doc.setListener(&listener);
        doc.replaceData();
        doc.respellScale();
        doc.setViewReady();
        doc.updateTitle();
    }
    // Selects one note per call. The order of the names does not matter to the status line, which
    // lists notes upwards from A.
    void select(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            doc.selectNote(key(n).pitch);
    }
};

} // namespace

TEST(Document, StartsOnTheFirstEntries)
{
    Document d;
    EXPECT_EQ(d.doc.mode(), ModeScales);
    EXPECT_FALSE(d.doc.freePlay());
    EXPECT_FALSE(d.doc.hideUnselected());
    EXPECT_EQ(d.doc.currentKey()->firstName(), "A");
    EXPECT_EQ(d.doc.currentScale()->name, "Major");
    EXPECT_EQ(d.doc.currentInstrument()->name, "Guitar");
    EXPECT_EQ(d.doc.currentTuning()->name, "Standard");
    EXPECT_EQ(d.listener.title, "Guitar (6 String)");
    EXPECT_EQ(d.listener.status,
              "@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'   Key: 'A (A-B-C#-D-E-F#-G#)'   "
              "Scale: 'Major'");
}

TEST(Document, TitleWaitsForTheViewAndTheStatusSaysWhatIsMissing)
{
    DefaultData data;
    FretboardDoc doc(data.app);
    RecordingListener listener;
    doc.setListener(&listener);
    doc.replaceData();
    doc.updateTitle();
    EXPECT_EQ(listener.title, "") << "view not ready";
    doc.setViewReady();
    // Clearing the list removes the record the document had as its current scale, so replaceData()
    // has to follow before the document is used again.
    data.app.scales.clearRecords();
    doc.replaceData(DocumentChange::ScaleList);
    ASSERT_EQ(doc.currentScale(), nullptr);
    doc.updateTitle();
    EXPECT_EQ(listener.title, "Guitar (6 String)");
    EXPECT_EQ(listener.status, "@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'   No scale: add one with Edit > Scales");
    // Without a scale these queries answer false, an empty text and zero, so callers need no null
    // check of their own.
    EXPECT_FALSE(doc.isScaleNote(0));
    EXPECT_EQ(doc.scaleNoteName(0), "");
    EXPECT_EQ(doc.countMarked(), 0);

    // Each mode says what it lacks; the deleted chord's text is never kept.
    data.app.chords.clearRecords();
    doc.replaceData(DocumentChange::ChordList);
    doc.setMode(ModeChords);
    EXPECT_EQ(listener.status, "@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'  No chord: add one with Edit > Chords");
    doc.setMode(ModeScaleSearch);
    EXPECT_EQ(listener.status, "@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'   Scale Search: no notes selected");
    // Scales and chords are gone as well by now, yet only the instrument is reported: a missing
    // instrument takes the place of the whole line.
    data.app.instruments.clearRecords();
    doc.replaceData(DocumentChange::InstrumentList);
    EXPECT_EQ(listener.title, "");
    EXPECT_EQ(listener.status, "@No instrument: add one with Edit > Instruments");
}

TEST(Document, ChordsModeStatusNamesTheRootAsTheBandSpellsIt)
{
    // A# and Bb are names of one key record. Automatic naming picks Bb as the root of the seventh
    // chord; without it the root stays A#.
    const struct {
        int autoNaming;
        const char* root;
    } cases[] = {{1, "Bb"}, {0, "A#"}};
    for (const auto& c : cases) {
        Document d;
        d.app.preferences.values.autoNoteNaming = c.autoNaming;
        d.doc.setMode(ModeChords);
        d.doc.chooseKey(d.key("A#"));
        d.doc.chooseChord(d.chord("7th"));
        EXPECT_EQ(d.listener.status, std::string("@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'  Chord: '")
                                         + c.root + " 7 (7th)'");
    }
}

TEST(Document, ChordsModeStatusAndDegrees)
{
    Document d;
    // Key and chord are chosen while still in Scales mode, so the status checked below comes from
    // the mode change alone.
    d.doc.chooseKey(d.key("C"));
    d.doc.chooseChord(d.chord("7th"));
    d.listener.forget();
    d.doc.setMode(ModeChords);
    EXPECT_EQ(d.listener.status,
              "@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'  Chord: 'C 7 (7th)'");
    EXPECT_EQ(d.doc.modeCaption(), "- Chords -");
    // C 7 is C-E-G-Bb. Pitch 10 is G, the third chord note, labelled 5; pitch 1 is Bb, the fourth,
    // labelled b7; pitch 8 is F, which is not in the chord and gives 0.
    EXPECT_EQ(d.doc.chordDegree(10), 3);
    EXPECT_EQ(d.doc.chordDegreeLabel(10, 3), "5");
    EXPECT_EQ(d.doc.chordDegree(1), 4);
    EXPECT_EQ(d.doc.chordDegreeLabel(1, 4), "b7");
    EXPECT_EQ(d.doc.chordDegree(8), 0);
    ASSERT_EQ(d.listener.changes.size(), 1u) << "told once";
    EXPECT_TRUE(d.listener.changes[0].has(DocumentChange::Mode));
    EXPECT_EQ(d.listener.stops, 1);
}

TEST(Document, SearchModesDescribeTheModeAndTheSelectedNotes)
{
    const std::string guitar = "@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'   ";
    Document d;
    d.doc.setMode(ModeChordSearch);
    EXPECT_EQ(d.doc.modeCaption(), "- Chord Search -");
    EXPECT_EQ(d.listener.status, guitar + "Chord Search: no notes selected");
    d.select({"E", "A", "C#"});
    EXPECT_EQ(d.listener.status, guitar + "Chord Search: 'A-C#-E'");
    d.doc.toggleNoteSelected(d.key("A").pitch);
    EXPECT_EQ(d.listener.status, guitar + "Chord Search: 'C#-E'");
    // Going from one search mode to the other drops the selection: C# and E were still selected
    // here.
    d.doc.setMode(ModeScaleSearch);
    EXPECT_EQ(d.listener.status, guitar + "Scale Search: no notes selected");
    // Inverting an empty selection selects all twelve notes.
    d.doc.invertSelection();
    EXPECT_EQ(d.listener.status, guitar + "Scale Search: 'A-A#-B-C-C#-D-D#-E-F-F#-G-G#'");
    d.doc.clearSelection();
    EXPECT_EQ(d.listener.status, guitar + "Scale Search: no notes selected");
}

// A MIDI file's millions of notes are one selection: described once.
TEST(Document, ManyNotesSelectedAtOnceAreDescribedOnce)
{
    const std::string guitar = "@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'   ";
    Document d;
    d.doc.setMode(ModeScaleSearch);
    d.listener.forget();
    std::vector<PitchClass> struck;
    // Cycles through C, E and G, so 100000 struck notes come down to three selected pitches.
    for (int i = 0; i < 100000; ++i)
        struck.push_back(d.key(i % 3 == 0 ? "C" : i % 3 == 1 ? "E" : "G").pitch);
    d.doc.selectNotes(struck);
    ASSERT_EQ(d.listener.changes.size(), 1u);
    EXPECT_EQ(d.listener.status, guitar + "Scale Search: 'C-E-G'");
}

TEST(Document, ASearchModeTurnsFreePlayOff)
{
    Document d;
    d.doc.setFreePlay(true);
    d.doc.setMode(ModeChords);
    EXPECT_TRUE(d.doc.freePlay()) << "Chords mode plays freely too";
    for (int mode : {ModeScaleSearch, ModeChordSearch}) {
        // Each round starts again from Scales mode, because free play must be on before the search
        // mode is entered. The forget() then leaves just the mode change to count, and that one
        // change must also report the free play switch.
        d.doc.setMode(ModeScales);
        d.doc.setFreePlay(true);
        d.listener.forget();
        d.doc.setMode(mode);
        EXPECT_FALSE(d.doc.freePlay()) << mode;
        ASSERT_EQ(d.listener.changes.size(), 1u);
        EXPECT_TRUE(d.listener.changes[0].has(DocumentChange::FreePlay)) << mode;
    }
}

TEST(Document, ScalesModeRespellsForAKeyChosenElsewhere)
{
    Document d;
    d.app.preferences.values.autoNoteNaming = 1;
    d.doc.setMode(ModeChords);
    // Chosen in Chords mode, where the scale is not respelled; the return to Scales mode has to
    // catch up.
    d.doc.chooseKey(d.key("F"));
    d.doc.setMode(ModeScales);
    // F major is F-G-A-Bb-C-D-E. By pitch, 1 is Bb, 8 is F and 9 is F#, which lies outside the
    // scale. By degree, index 6 is the seventh note, E.
    EXPECT_EQ(d.doc.scaleNoteName(1), "Bb");
    EXPECT_TRUE(d.doc.isScaleNote(8));
    EXPECT_FALSE(d.doc.isScaleNote(9));
    EXPECT_EQ(d.doc.spelledName(6), "E") << "the seventh degree";
    EXPECT_NE(d.listener.status.find("Key: 'F (F-G-A-Bb-C-D-E)'"), std::string::npos);
}

TEST(Document, ScalesModeStatusNamesTheKeyAsTheScaleSpellsIt)
{
    // Both rows are the same seven pitches. With automatic naming the key gets one name and flats;
    // without it the key shows its full display name and the notes keep their sharps.
    const struct {
        int autoNaming;
        const char* key;
    } cases[] = {{1, "Key: 'Bb (Bb-C-D-Eb-F-G-A)'"}, {0, "Key: 'A# / Bb / Cbb (A#-C-D-D#-F-G-A)'"}};
    for (const auto& c : cases) {
        Document d;
        d.app.preferences.values.autoNoteNaming = c.autoNaming;
        d.doc.chooseKey(d.key("A#"));
        EXPECT_NE(d.listener.status.find(c.key), std::string::npos) << d.listener.status;
    }
}

TEST(Document, SelectionCountsAndNotesTexts)
{
    Document d;
    d.doc.setMode(ModeChordSearch);
    d.select({"C", "E", "G"});
    // In a search mode countMarked() counts selected notes, not grid cells, so inverting 3 of 12
    // leaves 9.
    EXPECT_EQ(d.doc.countMarked(), 3);
    d.doc.invertSelection();
    EXPECT_EQ(d.doc.countMarked(), 9);
    d.doc.clearSelection();
    d.select({"C", "E", "G", "A"});
    // C major is C-E-G, so of the selected C, E, G and A only A is left over, and the chord has no
    // note still to add.
    EXPECT_EQ(subtractNotesText(d.key("C").pitch, d.chord("Major"), d.doc.selectedPitches()), "A");
    EXPECT_EQ(addNotesText(d.app.keys, d.key("C"), d.chord("Major"), d.doc.selectedPitches(), false), "None");
    d.doc.clearSelection();
    // A major is A-C#-E and only C is selected, so all three chord notes are still to add.
    d.select({"C"});
    EXPECT_EQ(addNotesText(d.app.keys, d.key("A"), d.chord("Major"), d.doc.selectedPitches(), false),
              "A/C#/E");
    // Pitch 3 is the C selected above, so the toggle turns it off.
    d.doc.toggleNoteSelected(3);
    EXPECT_FALSE(d.doc.isNoteSelected(3));
}

TEST(Document, ModeChangeClearsTheGrid)
{
    Document d;
    d.doc.setMode(ModeChords);
    d.doc.markCell(0, Neck{}.openColumn());
    d.doc.markCell(5, 2);
    d.doc.markCell(7, 2); // beyond the guitar's six strings
    // Only the open string and the cell on row 5 count; the one on row 7 does not.
    EXPECT_TRUE(d.doc.selectionFlag());
    EXPECT_EQ(d.doc.countMarked(), 2);
    // Leaves and re-enters the same mode, to show that marks are dropped and do not come back with
    // it.
    d.doc.setMode(ModeScales);
    d.doc.setMode(ModeChords);
    EXPECT_EQ(d.doc.countMarked(), 0);
    EXPECT_FALSE(d.doc.selectionFlag());
}

TEST(Document, MonochromeNotesTakeTheBackground)
{
    Document d;
    d.app.colours.loadColourTable(false);
    EXPECT_EQ(d.doc.noteColour(3), d.app.colours.colour(5));
    // The setting is changed behind the document's back, with no call to tell it: noteColour()
    // reads the display values each time it is asked.
    d.app.display.values.monochromeNotes = 1;
    EXPECT_EQ(d.doc.noteColour(3), d.app.colours.colour(0));
}

namespace {

// One intent, what it must tell, and whether it stops the player before
// anything changed (-1: never stops it).
struct Intent {
    // Printed when a check fails, as all rows share the same assertions.
    const char* name;
    std::function<void(Document&)> run;
    // Every bit set here must be in the change, and no bit of the next mask may be. Parts in
    // neither mask are not checked.
    unsigned mustHave;
    unsigned mustNotHave;
    int stopsAtChange;
};

} // namespace

TEST(Document, EachIntentTellsItsChangesOnce)
{
    using C = DocumentChange;
    // Instrument, mode and free play stop the player while no change has been told yet; the other
    // rows must not stop it. Choosing an instrument brings a tuning but leaves the key alone, and
    // replacing only the chords must not report the other lists.
    const std::vector<Intent> intents = {
        {"instrument", [](Document& d) { d.doc.chooseInstrument(*findByName(d.app.instruments, "Mandolin")); },
         C::Instrument | C::Tuning | C::Marks | C::Described, C::Key | C::Spelling, 0},
        {"tuning", [](Document& d) { d.doc.chooseTuning(*d.app.instruments.first()->findTuning("Open G")); },
         C::Instrument | C::Tuning | C::Marks | C::Described, C::Spelling, -1},
        {"key", [](Document& d) { d.doc.chooseKey(d.key("D")); },
         C::Key | C::Spelling | C::Marks | C::Described, C::Scale, -1},
        {"scale", [](Document& d) { d.doc.chooseScale(d.scale("Minor")); },
         C::Scale | C::Spelling | C::Marks | C::Described, C::Key, -1},
        {"chord", [](Document& d) { d.doc.chooseChord(d.chord("7th")); }, C::Chord | C::Marks | C::Described,
         C::Spelling, -1},
        {"mode", [](Document& d) { d.doc.setMode(ModeChords); },
         C::Mode | C::Marks | C::SearchSelection | C::Described, C::Key, 0},
        {"free play", [](Document& d) { d.doc.setFreePlay(true); }, C::FreePlay | C::Marks, C::Described, 0},
        {"hide unselected", [](Document& d) { d.doc.setHideUnselected(true); }, C::HideUnselected, C::Marks, -1},
        {"toggle cell", [](Document& d) { d.doc.toggleCell(1, 4); }, C::Marks, C::Described, -1},
        {"toggle note", [](Document& d) { d.doc.toggleNoteSelected(3); }, C::SearchSelection, C::Marks, -1},
        {"invert", [](Document& d) { d.doc.invertSelection(); }, C::SearchSelection, C::Marks, -1},
        {"replace data", [](Document& d) { d.doc.replaceData(); },
         C::Lists | C::CurrentRecords | C::Spelling | C::Marks | C::Described, C::Mode, -1},
        {"replace the chords", [](Document& d) { d.doc.replaceData(C::ChordList); },
         C::ChordList | C::Chord | C::Marks, C::KeyList | C::Key | C::Scale | C::Instrument, -1},
    };
    for (const Intent& intent : intents) {
        // A fresh document for each row, so no intent sees the effects of the one before.
        Document d;
        d.listener.forget();
        intent.run(d);
        // An assertion that ends the test, since the next line reads the first change and needs it
        // to exist.
        ASSERT_EQ(d.listener.changes.size(), 1u) << intent.name;
        const DocumentChange& change = d.listener.changes[0];
        EXPECT_EQ(change.parts & intent.mustHave, intent.mustHave) << intent.name;
        EXPECT_EQ(change.parts & intent.mustNotHave, 0u) << intent.name;
        EXPECT_EQ(d.listener.stops, intent.stopsAtChange < 0 ? 0 : 1) << intent.name;
        if (intent.stopsAtChange >= 0) {
            EXPECT_EQ(d.listener.changesAtStop, intent.stopsAtChange) << intent.name;
        }
    }
}

TEST(Document, ChoicesBringTheirRecordsAndClearTheMarks)
{
    Document d;
    const InstrumentDef& mandolin = *findByName(d.app.instruments, "Mandolin");
    d.doc.markCell(0, 3);
    d.doc.chooseInstrument(mandolin);
    // Compares addresses: the current tuning must be the record inside the instrument, not an
    // equal one.
    EXPECT_EQ(d.doc.currentTuning(), &mandolin.tunings.front()) << "its own first tuning";
    EXPECT_EQ(d.doc.countMarked(), 0);
    EXPECT_FALSE(d.doc.selectionFlag());
    EXPECT_EQ(d.listener.title, "Mandolin (4 String)");

    // This tuning belongs to the guitar while the mandolin is current, so the document has to
    // switch the instrument as well.
    const TuningDef& openG = *d.app.instruments.first()->findTuning("Open G");
    d.doc.chooseTuning(openG);
    EXPECT_EQ(d.doc.currentInstrument(), d.app.instruments.first()) << "a tuning brings its instrument";
    EXPECT_EQ(d.doc.currentTuning(), &openG);

    // An instrument without tunings can be chosen, but the current tuning is then null and the
    // document is not complete.
    InstrumentDef bare;
    bare.name = "Bare";
    d.doc.chooseInstrument(d.app.instruments.append(bare));
    EXPECT_EQ(d.doc.currentTuning(), nullptr);
    EXPECT_FALSE(d.doc.isComplete());
}

TEST(Document, KeyAndScaleAreSpelledOnlyInScalesMode)
{
    Document d;
    d.app.preferences.values.autoNoteNaming = 1;
    d.doc.chooseKey(d.key("F"));
    // F major has Bb as its fourth degree, index 3. F minor, chosen next, has Ab as its third,
    // index 2.
    EXPECT_EQ(d.doc.spelledName(3), "Bb");
    d.doc.chooseScale(d.scale("Minor"));
    EXPECT_EQ(d.doc.spelledName(2), "Ab");

    d.doc.setMode(ModeChords);
    d.doc.chooseKey(d.key("D"));
    // A respelling for the new key would give D here.
    EXPECT_EQ(d.doc.spelledName(0), "F") << "Chords mode keeps the last spelling";
    EXPECT_EQ(d.listener.lastParts() & DocumentChange::Spelling, 0u);
}

TEST(Document, ReplacedDataDropsTheOldRecordsAtOnce)
{
    Document d;
    // Every choice moves off the first entry, so that the reset can be seen. The mark is set last
    // because choosing an instrument clears the marks.
    d.doc.chooseInstrument(*findByName(d.app.instruments, "Mandolin"));
    d.doc.chooseKey(d.key("E"));
    d.doc.chooseScale(d.scale("Minor"));
    d.doc.chooseChord(d.chord("7th"));
    d.doc.markCell(2, 2);

    // What a restore does: every list reloaded, the old records freed.
    for (DataFile* set : d.app.dataSets())
        ASSERT_TRUE(set->load());
    d.listener.forget();
    // Until this call the document still refers to records that the reload freed, so nothing may
    // be asked of it in between.
    d.doc.replaceData();
    EXPECT_EQ(d.doc.currentInstrument(), d.app.instruments.first());
    EXPECT_EQ(d.doc.currentTuning(), &d.app.instruments.first()->tunings.front());
    EXPECT_EQ(d.doc.currentKey(), d.app.keys.first());
    EXPECT_EQ(d.doc.currentScale(), d.app.scales.first());
    EXPECT_EQ(d.doc.currentChord(), d.app.chords.first());
    EXPECT_EQ(d.doc.countMarked(), 0);
    // Index 2 is the third degree: C# in A major, where the E minor chosen before would give G.
    EXPECT_EQ(d.doc.spelledName(2), "C#") << "spelled again in A";
    ASSERT_EQ(d.listener.changes.size(), 1u);
    EXPECT_EQ(d.listener.status,
              "@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'   Key: 'A (A-B-C#-D-E-F#-G#)'   "
              "Scale: 'Major'");
}

TEST(Document, RestoredBackupStopsThePlayerBeforeTheReloadAndReplacesEveryList)
{
    Document d;
    // An empty text means the backup was written; the restore below depends on it.
    ASSERT_EQ(backupConfiguration(d.app), "");
    d.doc.chooseInstrument(*findByName(d.app.instruments, "Mandolin"));
    d.doc.chooseChord(d.chord("7th"));
    d.listener.forget();

    const RestoreOutcome outcome = d.doc.restoreBackup();
    ASSERT_TRUE(outcome.succeeded);
    EXPECT_EQ(d.listener.stops, 1);
    EXPECT_EQ(d.listener.changesAtStop, 0) << "stopped before anything changed";
    // One change covers all the reloaded lists, so the listener never hears of a half-replaced
    // set.
    ASSERT_EQ(d.listener.changes.size(), 1u);
    EXPECT_TRUE(d.listener.changes[0].has(DocumentChange::Lists));
    // The choices made after the backup are not kept: the document starts again on the first
    // entries.
    EXPECT_EQ(d.doc.currentInstrument(), d.app.instruments.first());
    EXPECT_EQ(d.doc.currentChord(), d.app.chords.first());
}

TEST(Document, AFailedRestoreThatReloadedNothingLeavesTheDocument)
{
    Document d;
    d.doc.chooseChord(d.chord("7th"));
    d.listener.forget();

    // No backup was made in this test, so the restore has nothing to load. The player is stopped
    // all the same, because that happens before the outcome is known.
    const RestoreOutcome outcome = d.doc.restoreBackup();
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(d.listener.stops, 1);
    EXPECT_TRUE(d.listener.changes.empty());
    // The same record by address, so the choice survives as it was.
    EXPECT_EQ(d.doc.currentChord(), &d.chord("7th"));
}

TEST(Document, ReplacedScalesOutsideScalesModeLeaveNoStaleSpelling)
{
    Document d;
    d.doc.setMode(ModeChords);
    // Choosing a key in this mode keeps the last spelling, but replacing the scales empties it.
    // Pitch 0 is then no scale note, even though A is the key, until Scales mode spells the scale
    // again.
    d.doc.replaceData(DocumentChange::ScaleList);
    EXPECT_EQ(d.doc.currentScale(), d.app.scales.first());
    EXPECT_TRUE(d.doc.spelling().names.empty());
    EXPECT_FALSE(d.doc.isScaleNote(0));
    d.doc.setMode(ModeScales);
    EXPECT_EQ(d.doc.spelledName(0), "A");
}

TEST(Document, MarksAndSearchSelectionFollowTheMode)
{
    Document d;
    d.doc.toggleCell(1, 4);
    d.doc.toggleCell(1, 4);
    EXPECT_FALSE(d.doc.isMarked(1, 4));
    EXPECT_TRUE(d.doc.selectionFlag()) << "marking sets the flag, unmarking keeps it";
    // The first call is past the last row, the second past the last column; both are ignored.
    d.doc.toggleCell(12, 0);
    d.doc.toggleCell(0, 13);
    EXPECT_EQ(d.doc.countMarked(), 0) << "outside the grid";

    d.doc.markCell(0, 0);
    // Turning free play on clears the marks, while turning it off below keeps them.
    d.doc.setFreePlay(true);
    EXPECT_TRUE(d.doc.freePlay());
    EXPECT_EQ(d.doc.countMarked(), 0);
    d.doc.markCell(0, 0);
    d.doc.setFreePlay(false);
    EXPECT_EQ(d.doc.countMarked(), 1) << "turning free play off keeps the marks";
    d.doc.deselectAll();
    EXPECT_EQ(d.doc.countMarked(), 0);

    d.doc.setMode(ModeScaleSearch);
    d.select({"C", "E"});
    // A cell can be marked in a search mode too, but countMarked() looks at the notes there, so
    // the mark has to be checked with isMarked().
    d.doc.markCell(0, 0);
    d.doc.deselectAll();
    EXPECT_EQ(d.doc.countMarked(), 0);
    EXPECT_TRUE(d.doc.isMarked(0, 0)) << "the search modes deselect only the notes";
}

TEST(Document, UnchangedMarksAreNotTold)
{
    Document d;
    // The braces zero every cell, so the grid holds the single mark at row 2, column 3.
    FretboardDoc::SelectionGrid grid{};
    grid[2][3] = 1;
    d.listener.forget();
    d.doc.setMarks(grid, true);
    // The same grid again: the document compares it with what it holds and tells nothing, so one
    // change remains.
    d.doc.setMarks(grid, true);
    EXPECT_EQ(d.listener.changes.size(), 1u);
    EXPECT_TRUE(d.doc.isMarked(2, 3));
}
