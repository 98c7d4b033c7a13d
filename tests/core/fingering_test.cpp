// Chord voicings and scale positions on the built-in instruments: the
// voicings a guitarist knows, the rules every row keeps, and the shapes of
// the three position systems.
#include "DefaultData.h"
#include "fingering/ChordVoicings.h"
#include "fingering/ScalePositions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Pitch classes count semitones up from A, so C is 3 and E is 7; sums are taken modulo 12.
constexpr PitchClass A = 0, C = 3, E = 7;
constexpr int WholeNeck = 24;
// Bit k for each note k semitones above the root of the major scale.
constexpr unsigned MajorOffsets = 1u << 0 | 1u << 2 | 1u << 4 | 1u << 5 | 1u << 7 | 1u << 9 | 1u << 11;

// Builds necks from the built-in data. Each test makes its own object, so no state passes between
// tests. The instrument name must exist, since the found pointer is dereferenced at once; an
// unknown tuning throws and fails the test.
struct Fingering : DefaultData {
    NeckStrings neck(const char* instrument, const char* tuning = "Standard", int frets = WholeNeck)
    {
        const InstrumentDef& i = *findByName(app.instruments, instrument);
        for (const TuningDef& t : i.tunings) {
            if (t.name == tuning)
                return neckStrings(t, i.stringCount, frets);
        }
        throw std::runtime_error(std::string("no tuning ") + tuning);
    }
    NeckStrings guitar(int frets = WholeNeck) { return neck("Guitar", "Standard", frets); }
};

std::vector<std::string> notations(const std::vector<Voicing>& voicings)
{
    std::vector<std::string> texts;
    for (const Voicing& v : voicings)
        texts.push_back(voicingNotation(v));
    return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Goes by the index field, not by the place in the vector. The index must be one of the neck's,
// and the reference lives only as long as neck.
const NeckStrings::String& stringOf(const NeckStrings& neck, int index)
{
    return *std::find_if(neck.strings.begin(), neck.strings.end(),
                         [&](const NeckStrings::String& s) { return s.index == index; });
}

// The MIDI note a cell sounds.
int noteOf(const NeckStrings& neck, const FretCell& cell)
{
    return stringOf(neck, cell.string).openNote + cell.fret;
}

PitchClass pitchOf(const NeckStrings& neck, const FretCell& cell)
{
    return neck.pitchAt(stringOf(neck, cell.string), cell.fret);
}

// Strings at the position's fret share one finger if no open string lies between them.
// 8-10-10-9-8-8 has six fretted strings, three of them at 8, so it takes 6 - 3 + 1 = 4 fingers;
// 1-0-1 takes 2, because a barre would stop the open string.
int fingersOf(const Voicing& v)
{
    const int position = v.position();
    int fretted = 0, atPosition = 0, first = -1, last = -1;
    for (std::size_t i = 0; i < v.frets.size(); ++i) {
        fretted += v.frets[i] > 0;
        if (v.frets[i] > 0 && v.frets[i] == position) {
            ++atPosition;
            first = first < 0 ? int(i) : first;
            last = int(i);
        }
    }
    // With no string at the position, as when all are open, this stays false; the barre formula
    // would then count one finger too many.
    bool barre = atPosition > 1;
    // Only an open string, 0, rules the barre out; a muted one, -1, may lie under it.
    for (int i = first + 1; barre && i < last; ++i)
        barre = v.frets[i] != 0;
    return barre ? fretted - atPosition + 1 : fretted;
}

} // namespace

TEST(ChordVoicings, GuitarMajorHasTheShapesGuitaristsKnow)
{
    Fingering f;
    const NeckStrings neck = f.guitar();
    const std::vector<std::string> rows = notations(chordVoicings(neck, C, f.chord("Major"), {}));
    for (const char* known : {"x32010", "x35553", "8-10-10-9-8-8", "332010"})
        EXPECT_TRUE(contains(rows, known)) << known;
    EXPECT_FALSE(contains(rows, "x32000")) << "the open G string's note is no C major tone";
}

// Works out each rule again from the cells a voicing sounds, not from its notation, over several
// instruments, tunings and sets of rules.
TEST(ChordVoicings, EveryRowKeepsTheRules)
{
    Fingering f;
    struct Case {
        const char* instrument;
        const char* tuning;
        const char* chord;
        PitchClass root;
        VoicingRules rules;
    };
    VoicingRules bassE;
    bassE.bass = E;
    VoicingRules narrow;
    narrow.span = 3;
    narrow.adjacentStrings = true;
    VoicingRules wide;
    wide.span = 6;
    wide.withoutFifth = true;
    const Case cases[] = {
        {"Guitar", "Standard", "Major", C, {}},
        {"Guitar", "Standard", "Major", C, bassE},
        {"Guitar", "Standard", "7th", A, narrow},
        {"Guitar", "Drop D", "Minor 7th", E, wide},
        {"Mandolin", "Standard", "Major", C, {}},
        {"Bass Guitar", "Standard", "Minor", A, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.instrument) + " " + c.chord);
        const NeckStrings neck = f.neck(c.instrument, c.tuning);
        const ChordDef& chord = f.chord(c.chord);
        // One bit per pitch class. For C major the tones are bits 3, 7 and 10, and the fifth is (3
        // + 7) % 12 = 10, the G; for the root E it wraps to (7 + 7) % 12 = 2, the B.
        const unsigned tones = chordPitchMask(c.root, chord);
        const unsigned fifth = 1u << ((c.root + 7) % 12);
        const std::vector<Voicing> voicings = chordVoicings(neck, c.root, chord, c.rules);
        ASSERT_FALSE(voicings.empty());
        int lastPosition = 0;
        std::set<std::vector<int>> seen;
        for (const Voicing& v : voicings) {
            SCOPED_TRACE(voicingNotation(v));
            EXPECT_TRUE(seen.insert(v.frets).second) << "listed twice";
            unsigned sounded = 0;
            // The start values lie outside the frets and notes in use, so the first cell replaces
            // them. If highestFretted is still 0 after the loop, nothing was fretted and there is
            // no span to check.
            int lowestFretted = 99, highestFretted = 0, lowestNote = 999;
            PitchClass bass = -1;
            for (const FretCell& cell : voicingCells(v, neck)) {
                sounded |= 1u << pitchOf(neck, cell);
                // Open strings take no part in the span, since no finger has to reach them: x32010
                // spans frets 1 to 3.
                if (cell.fret > 0) {
                    lowestFretted = std::min(lowestFretted, cell.fret);
                    highestFretted = std::max(highestFretted, cell.fret);
                }
                if (noteOf(neck, cell) < lowestNote) {
                    lowestNote = noteOf(neck, cell);
                    bass = pitchOf(neck, cell);
                }
            }
            EXPECT_EQ(sounded & ~tones, 0u) << "a note outside the chord";
            // Leaving out the fifth is allowed, not demanded: it drops out of the required tones
            // but stays among the permitted ones.
            const unsigned required = c.rules.withoutFifth ? tones & ~fifth : tones;
            EXPECT_EQ(sounded & required, required) << "a chord tone missing";
            if (highestFretted > 0) {
                // A span counts frets with both ends included, so a span of 4 allows 5 to 8, a
                // difference of 3.
                EXPECT_LT(highestFretted - lowestFretted, c.rules.span);
            }
            EXPECT_LE(fingersOf(v), VoicingRules::MaxFingers);
            if (c.rules.bass) {
                EXPECT_EQ(bass, *c.rules.bass);
            }
            if (c.rules.adjacentStrings) {
                auto first = std::find_if(v.frets.begin(), v.frets.end(), [](int x) { return x >= 0; });
                auto last = std::find_if(v.frets.rbegin(), v.frets.rend(), [](int x) { return x >= 0; });
                // last.base() points one past the last sounded string, so the range runs from the
                // first sounded string to the last. A muted string inside it fails, while muted
                // strings at either edge are allowed.
                EXPECT_TRUE(std::all_of(first, last.base(), [](int x) { return x >= 0; }));
            }
            EXPECT_GE(v.position(), lastPosition) << "sorted by position";
            lastPosition = v.position();
        }
    }
}

TEST(ChordVoicings, MandolinMajorWithinFourFrets)
{
    Fingering f;
    const std::vector<Voicing> voicings = chordVoicings(f.neck("Mandolin"), C, f.chord("Major"), {});
    EXPECT_TRUE(contains(notations(voicings), "0230")) << "the open C chord of a mandolin";
}

TEST(ChordVoicings, TheFifthCanBeLeftOut)
{
    Fingering f;
    VoicingRules rules;
    rules.span = 3;
    const ChordDef& seventh = f.chord("7th");
    const std::vector<std::string> full = notations(chordVoicings(f.guitar(), C, seventh, rules));
    rules.withoutFifth = true;
    const std::vector<std::string> lighter = notations(chordVoicings(f.guitar(), C, seventh, rules));
    // x3231x sounds C, E, B flat and C. Its frets 1 to 3 fit the span of 3, so the missing G is
    // what keeps it out of the full list.
    EXPECT_FALSE(contains(full, "x3231x"));
    EXPECT_TRUE(contains(lighter, "x3231x")) << "C7 without its G";
    // Relaxing the rule may only add rows.
    for (const std::string& row : full)
        EXPECT_TRUE(contains(lighter, row)) << row;
}

TEST(ChordVoicings, NotationDashesOnceAFretPassesNine)
{
    EXPECT_EQ(voicingNotation({{-1, 3, 2, 0, 1, 0}}), "x32010");
    EXPECT_EQ(voicingNotation({{8, 10, 10, 9, 8, 8}}), "8-10-10-9-8-8");
    // One fret of two digits puts dashes between all the entries, because x12999x could be read in
    // more than one way. Fret 9 still takes one digit, so 999 stays joined.
    EXPECT_EQ(voicingNotation({{-1, 12, 9, 9, 9, -1}}), "x-12-9-9-9-x");
    EXPECT_EQ(voicingNotation({{9, 9, 9}}), "999");
}

TEST(ScalePositions, ThreeNotesPerStringOnCMajor)
{
    Fingering f;
    const NeckStrings neck = f.guitar();
    const std::vector<ScalePosition> positions =
        scalePositions(neck, C, f.scale("Major"), PositionSystem::ThreeNotesPerString);
    ASSERT_EQ(positions.size(), 7u);
    for (const ScalePosition& p : positions) {
        SCOPED_TRACE(p.name);
        std::map<int, int> perString;
        int lastNote = -1;
        for (const FretCell& cell : p.cells) {
            ++perString[cell.string];
            const int note = noteOf(neck, cell);
            EXPECT_GT(note, lastNote) << "rising without a repeat at " << cell.string << ":" << cell.fret;
            lastNote = note;
            // Turns the pitch class into semitones above C. Adding 12 keeps the value from going
            // negative: B is 2, and (2 - 3 + 12) % 12 = 11, which is set in the mask.
            EXPECT_TRUE((MajorOffsets >> (pitchOf(neck, cell) - C + 12) % 12) & 1) << "a C major note";
        }
        EXPECT_EQ(perString.size(), 6u);
        for (auto [string, count] : perString)
            EXPECT_EQ(count, 3) << "string " << string;
    }
    EXPECT_EQ(positions.front().cells.front(), (FretCell{5, 0}));
    // A scale that does not suit the system, here one of five notes, gives an empty list and not
    // an error.
    EXPECT_TRUE(scalePositions(neck, A, f.scale("Pentatonic Minor"), PositionSystem::ThreeNotesPerString).empty());
}

TEST(ScalePositions, MinorPentatonicBoxesCoverTheNeck)
{
    Fingering f;
    const NeckStrings neck = f.guitar();
    const std::vector<ScalePosition> boxes =
        scalePositions(neck, A, f.scale("Pentatonic Minor"), PositionSystem::Boxes);
    ASSERT_EQ(boxes.size(), 5u);
    std::set<FretCell> covered;
    for (const ScalePosition& box : boxes) {
        SCOPED_TRACE(box.name);
        std::map<int, int> perString;
        for (const FretCell& cell : box.cells) {
            ++perString[cell.string];
            covered.insert(cell);
        }
        EXPECT_EQ(perString.size(), 6u);
        for (auto [string, count] : perString)
            EXPECT_EQ(count, 2) << "string " << string;
        EXPECT_LE(box.highestFret() - box.lowestFret(), 4) << "within five frets";
    }
    // The shapes repeat an octave up: every scale note of frets 0 to 15 lies
    // in a box or twelve frets above one.
    constexpr unsigned Pentatonic = 1u << A | 1u << C | 1u << 5 | 1u << E | 1u << 10;
    for (const NeckStrings::String& s : neck.strings) {
        for (int fret = 0; fret <= 15; ++fret) {
            if (!((Pentatonic >> neck.pitchAt(s, fret)) & 1))
                continue;
            // Below fret 12 a cell must be in a box itself. From 12 on, the cell an octave down
            // counts too: the G at fret 15 of the low E string is covered by fret 3.
            const bool inBox = covered.count({s.index, fret}) || (fret >= 12 && covered.count({s.index, fret - 12}));
            EXPECT_TRUE(inBox) << s.index << ":" << fret;
        }
    }
    // The box on the root at the fifth fret is the one every guitarist learns first.
    const std::vector<FretCell> first = {{5, 5}, {5, 8}, {4, 5}, {4, 7}, {3, 5}, {3, 7},
                                         {2, 5}, {2, 7}, {1, 5}, {1, 8}, {0, 5}, {0, 8}};
    // The low E string has scale notes at frets 0, 3, 5 and 8, so the boxes starting at 0 and 3
    // come before the one starting at 5, which makes it the third.
    EXPECT_EQ(boxes[2].cells, first);
}

TEST(ScalePositions, CagedShapesFollowTheKey)
{
    Fingering f;
    const std::vector<ScalePosition> shapes =
        scalePositions(f.guitar(), C, f.scale("Major"), PositionSystem::Caged);
    std::vector<std::string> names;
    for (const ScalePosition& p : shapes)
        names.push_back(p.name + " " + std::to_string(p.lowestFret()));
    // Shapes are listed from the nut up, so the key decides which comes first: in C it is the open
    // C shape, and the other four follow in the order of the word CAGED.
    EXPECT_EQ(names, (std::vector<std::string>{"C Shape 0", "A Shape 2", "G Shape 4", "E Shape 7", "D Shape 9"}));
    EXPECT_TRUE(cagedFits(f.neck("Guitar", "Standard")));
    EXPECT_FALSE(cagedFits(f.neck("Guitar", "Drop D")));
    EXPECT_FALSE(cagedFits(f.neck("Mandolin")));
    EXPECT_TRUE(scalePositions(f.neck("Guitar", "Open G"), C, f.scale("Major"), PositionSystem::Caged).empty());
}

TEST(ScalePositions, ANeckOfTwelveFretsLeavesOutWhatLiesPastIt)
{
    Fingering f;
    for (const ScalePosition& p :
         scalePositions(f.guitar(12), C, f.scale("Major"), PositionSystem::ThreeNotesPerString))
        EXPECT_LE(p.highestFret(), 12) << p.name;
    EXPECT_EQ(positionSystemNamed("3nps"), PositionSystem::ThreeNotesPerString);
    // Case matters: boxes is the spelling the command line takes, and Boxes names no system.
    EXPECT_FALSE(positionSystemNamed("Boxes"));
}
