// Auto Chord Voicing over a hand-made set of chord markers: the five-fret
// window, a string without a note, strings moving on only while a chord
// note is missing.
#include "UiFixture.h"

#include "fretboard/NoteRegionList.h"
#include "ui/ChordVoicing.h"

namespace {

constexpr PitchClass C = 3, E = 7, G = 10;

struct Marker {
    int string;
    int fret; // 0 the open string
    PitchClass pitch;
};

int columnOf(int fret)
{
    return fret == 0 ? FretboardDoc::OpenColumn : fret - 1;
}

// The default guitar, key C, chord Major, Auto Chord Voicing on.
struct VoicingFixture {
    TempDir dir;
    ScriptedPrompt prompt;
    FretboardApp app;
    FretboardDoc doc{app};
    NoteRegionList regions;

    VoicingFixture()
    {
        app.start(Folders::fromBase(dir.path()), prompt);
        doc.selectFirstEntries();
        doc.mode = ModeChords;
        doc.currentKey = app.keys.findKeyByName("C");
        doc.currentChord = app.chords.findByName("Major");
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

    std::vector<std::pair<int, int>> selected() const
    {
        std::vector<std::pair<int, int>> cells;
        for (int s = 0; s < 12; ++s)
            for (int c = 0; c < FretboardDoc::GridColumns; ++c)
                if (doc.selectionGrid[s][c])
                    cells.emplace_back(s, c);
        return cells;
    }
};

} // namespace

class ChordVoicingTest : public QObject {
    Q_OBJECT
private slots:
    void openStringWindowReachesFretFour_data();
    void openStringWindowReachesFretFour();
    void stringsMoveOnOnlyWhileANoteIsMissing();
    void nothingWithThePreferenceOff();
};

void ChordVoicingTest::openStringWindowReachesFretFour_data()
{
    QTest::addColumn<int>("lastStringFret");
    QTest::addColumn<bool>("voiced");
    QTest::newRow("fret 4, inside the window") << 4 << true;
    QTest::newRow("fret 5, outside it") << 5 << false;
}

void ChordVoicingTest::openStringWindowReachesFretFour()
{
    QFETCH(int, lastStringFret);
    QFETCH(bool, voiced);
    VoicingFixture f;
    // A copy: the later additions move the list's storage.
    const NoteRegion hovered = f.add({0, 0, E});
    f.add({1, 1, C});
    f.add({2, 2, G});
    f.add({3, 2, E});
    f.add({4, 3, C});
    f.add({5, lastStringFret, G});
    f.doc.selectionGrid[3][7] = 1;

    autoVoiceChord(f.doc, hovered, f.regions);

    using Cells = std::vector<std::pair<int, int>>;
    const Cells expected = voiced ? Cells{{0, 12}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, lastStringFret - 1}}
                                  : Cells{};
    QCOMPARE(f.selected(), expected);
    QCOMPARE(f.doc.selectionFlag, voiced);
}

void ChordVoicingTest::stringsMoveOnOnlyWhileANoteIsMissing()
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

    QCOMPARE(f.selected(),
             (std::vector<std::pair<int, int>>{{0, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}));
}

void ChordVoicingTest::nothingWithThePreferenceOff()
{
    VoicingFixture f;
    f.app.preferences.values.autoChordVoicing = 0;
    const NoteRegion& hovered = f.add({0, 0, E});
    f.doc.selectionGrid[2][2] = 1;
    autoVoiceChord(f.doc, hovered, f.regions);
    QCOMPARE(f.selected(), (std::vector<std::pair<int, int>>{{2, 2}}));
}

KORAMUND_UI_TEST_MAIN(ChordVoicingTest)
#include "chord_voicing_test.moc"
