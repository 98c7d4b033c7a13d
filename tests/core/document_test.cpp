#include "DefaultData.h"
#include "fretboard/FretboardDoc.h"

#include <gtest/gtest.h>

namespace {

struct RecordingListener : DocumentListener {
    std::string title;
    std::string status;
    int redraws = 0;
    int stops = 0;
    int lastMode = 0;
    void redraw() override { ++redraws; }
    void titleChanged(const std::string& t) override { title = t; }
    void statusTextChanged(const std::string& s) override { status = s; }
    void modeChanged(int m) override { lastMode = m; }
    void stopPlayer() override { ++stops; }
};

struct Document : DefaultData {
    FretboardDoc doc{app};
    RecordingListener listener;
    Document()
    {
        doc.setListener(&listener);
        doc.selectFirstEntries();
        doc.respellScale();
        doc.viewReady = true;
        doc.updateTitle();
    }
    void select(std::initializer_list<const char*> names)
    {
        for (const char* n : names)
            key(n).selected = true;
    }
};

} // namespace

TEST(Document, StartsOnTheFirstEntries)
{
    Document d;
    EXPECT_EQ(d.doc.mode, ModeScales);
    EXPECT_EQ(d.doc.currentKey->firstName(), "A");
    EXPECT_EQ(d.doc.currentScale->name, "Major");
    EXPECT_EQ(d.doc.currentInstrument->name, "Guitar");
    EXPECT_EQ(d.doc.currentTuning->name, "Standard");
    EXPECT_EQ(d.listener.title, "Guitar (6 String)");
    EXPECT_EQ(d.listener.status,
              "@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'   Key: 'A / Gx / Bbb "
              "(A-B-C#-D-E-F#-G#)'   Scale: 'Major'");
}

TEST(Document, TitleWaitsForTheViewAndACompleteSelection)
{
    DefaultData data;
    FretboardDoc doc(data.app);
    RecordingListener listener;
    doc.setListener(&listener);
    doc.selectFirstEntries();
    doc.updateTitle();
    EXPECT_EQ(listener.title, "") << "view not ready";
    doc.viewReady = true;
    doc.currentScale = nullptr;
    doc.updateTitle();
    EXPECT_EQ(listener.title, "");
    EXPECT_FALSE(doc.isScaleNote(0));
    EXPECT_EQ(doc.scaleNoteName(0), "");
    EXPECT_EQ(doc.countMarked(), 0);
}

TEST(Document, ChordsModeStatusAndDegrees)
{
    Document d;
    d.doc.currentKey = &d.key("C");
    d.doc.currentChord = &d.chord("7th");
    d.doc.setMode(ModeChords);
    EXPECT_EQ(d.listener.status,
              "@Instrument: 'Guitar (6 Strings)'   Tuning: 'Standard'  Chord: 'C 7 (7th)'");
    EXPECT_EQ(d.doc.modeCaption, "- Chords -");
    EXPECT_EQ(d.doc.chordDegree(10), 3);
    EXPECT_EQ(d.doc.chordDegreeLabel(10, 3), "5");
    EXPECT_EQ(d.doc.chordDegree(1), 4);
    EXPECT_EQ(d.doc.chordDegreeLabel(1, 4), "b7");
    EXPECT_EQ(d.doc.chordDegree(8), 0);
    EXPECT_EQ(d.listener.lastMode, ModeChords);
    EXPECT_EQ(d.listener.stops, 1);
}

TEST(Document, SearchModesLeaveTheStatusText)
{
    Document d;
    std::string before = d.listener.status;
    d.doc.setMode(ModeChordSearch);
    EXPECT_EQ(d.listener.status, before);
    EXPECT_EQ(d.doc.modeCaption, "- Chord Search -");
}

TEST(Document, ScalesModeRespellsForAKeyChosenElsewhere)
{
    Document d;
    d.app.preferences.values.autoNoteNaming = 1;
    d.doc.setMode(ModeChords);
    d.doc.currentKey = &d.key("F");
    d.doc.setMode(ModeScales);
    EXPECT_EQ(d.doc.scaleNoteName(1), "Bb");
    EXPECT_TRUE(d.doc.isScaleNote(8));
    EXPECT_FALSE(d.doc.isScaleNote(9));
    EXPECT_EQ(d.doc.scaleDegree(d.key("F"), 7), 7);
    EXPECT_NE(d.listener.status.find("Key: 'F / E# / Gbb (F-G-A-Bb-C-D-E)'"), std::string::npos);
}

TEST(Document, SelectionCountsAndNotesTexts)
{
    Document d;
    d.doc.setMode(ModeChordSearch);
    d.select({"C", "E", "G"});
    EXPECT_EQ(d.doc.countMarked(), 3);
    d.doc.invertSelection();
    EXPECT_EQ(d.doc.countMarked(), 9);
    d.doc.clearSelection();
    d.select({"C", "E", "G", "A"});
    EXPECT_EQ(d.doc.subtractNotesText(d.key("C"), d.chord("Major")), "A");
    EXPECT_EQ(d.doc.addNotesText(d.key("C"), d.chord("Major")), "None");
    d.doc.clearSelection();
    d.select({"C"});
    EXPECT_EQ(d.doc.addNotesText(d.key("A"), d.chord("Major")), "A/C#/E");
    d.doc.toggleNoteSelected(3);
    EXPECT_FALSE(d.doc.isNoteSelected(3));
}

TEST(Document, ModeChangeClearsTheGrid)
{
    Document d;
    d.doc.setMode(ModeChords);
    d.doc.selectionGrid[0][FretboardDoc::OpenColumn] = 1;
    d.doc.selectionGrid[5][2] = 1;
    d.doc.selectionGrid[7][2] = 1; // beyond the guitar's six strings
    d.doc.selectionFlag = true;
    EXPECT_EQ(d.doc.countMarked(), 2);
    d.doc.setMode(ModeScales);
    d.doc.setMode(ModeChords);
    EXPECT_EQ(d.doc.countMarked(), 0);
    EXPECT_FALSE(d.doc.selectionFlag);
}

TEST(Document, DisplaySnapshotCopiesTheWholeBlock)
{
    Document d;
    d.doc.display().leftHanded = 1;
    d.doc.saveDisplaySnapshot();
    d.doc.display() = DisplayRecord();
    d.doc.display().wood = 3;
    d.doc.restoreDisplaySnapshot();
    EXPECT_EQ(d.doc.display().leftHanded, 1);
    EXPECT_EQ(d.doc.display().wood, 1);
}

TEST(Document, MonochromeNotesTakeTheBackground)
{
    Document d;
    d.app.colours.loadColourTable(false);
    EXPECT_EQ(d.doc.noteColour(3), d.app.colours.colour(5));
    d.doc.display().monochromeNotes = 1;
    EXPECT_EQ(d.doc.noteColour(3), d.app.colours.colour(0));
}
