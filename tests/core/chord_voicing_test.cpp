// Auto Chord Voicing over a hand-made set of chord markers: the five-fret
// window, a string without a note, strings moving on only while a chord
// note is missing.
#include "DefaultData.h"
#include "MarkedCells.h"
#include "fretboard/ChordVoicing.h"
#include "fretboard/FretboardDoc.h"
#include "fretboard/NoteRegionList.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr PitchClass C = 3, E = 7, G = 10;

struct Marker {
    int string;
    int fret; // 0 the open string
    PitchClass pitch;
};

int columnOf(int fret)
{
    return fret == 0 ? Neck{}.openColumn() : fret - 1;
}

// The default guitar, key C, chord Major, Auto Chord Voicing on.
struct VoicingFixture : DefaultData {
    FretboardDoc doc{app};
    NoteRegionList regions;

    VoicingFixture()
    {
        doc.replaceData();
        doc.setMode(ModeChords);
        doc.chooseKey(key("C"));
        doc.chooseChord(chord("Major"));
        app.preferences.values.autoChordVoicing = 1;
    }

    const NoteRegion& add(const Marker& m)
    {
        NoteRegion r;
        r.string = m.string;
        r.column = columnOf(m.fret);
        r.pitchClass = m.pitch;
        return regions.append(r);
    }

    Cells marked() const { return markedCells(doc); }
};

} // namespace

TEST(ChordVoicing, OpenStringWindowReachesFretFour)
{
    struct Case {
        int lastStringFret;
        bool voiced;
    };
    for (const Case& c : {Case{4, true}, Case{5, false}}) {
        VoicingFixture f;
        // A copy: the later additions move the list's storage.
        const NoteRegion hovered = f.add({0, 0, E});
        f.add({1, 1, C});
        f.add({2, 2, G});
        f.add({3, 2, E});
        f.add({4, 3, C});
        f.add({5, c.lastStringFret, G});
        f.doc.markCell(3, 7);

        autoVoiceChord(f.doc, hovered, f.regions);

        const Cells expected =
            c.voiced ? Cells{{0, 12}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, c.lastStringFret - 1}} : Cells{};
        EXPECT_EQ(f.marked(), expected) << "last string at fret " << c.lastStringFret;
        EXPECT_EQ(f.doc.selectionFlag(), c.voiced) << "last string at fret " << c.lastStringFret;
    }
}

TEST(ChordVoicing, StringsMoveOnOnlyWhileANoteIsMissing)
{
    VoicingFixture f;
    // The first pass finds E and C only; in the second every string moves
    // on to its next note, which brings the G, and no third pass runs.
    // A copy: the later additions move the list's storage.
    const NoteRegion hovered = f.add({0, 0, E});
    f.add({0, 3, G});
    f.add({0, 4, C});
    for (int s = 1; s < 6; ++s) {
        f.add({s, 1, C});
        f.add({s, 4, E});
    }

    autoVoiceChord(f.doc, hovered, f.regions);

    EXPECT_EQ(f.marked(), (Cells{{0, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}));
}

TEST(ChordVoicing, NothingWithThePreferenceOff)
{
    VoicingFixture f;
    f.app.preferences.values.autoChordVoicing = 0;
    const NoteRegion& hovered = f.add({0, 0, E});
    f.doc.markCell(2, 2);
    autoVoiceChord(f.doc, hovered, f.regions);
    EXPECT_EQ(f.marked(), (Cells{{2, 2}}));
}
