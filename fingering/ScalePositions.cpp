/*
 * Builds hand positions for a scale by testing frets against a twelve-bit mask of its pitch
 * classes. scalePositions makes the mask, turns away tunings and scales the system can't handle,
 * then either walks the start frets of the lowest string or places the five chord shapes. Boxes
 * and shapes share one fret-window scan, while three notes per string carries the last pitch taken
 * from string to string. cagedFits must pass before the shapes are placed, because they index
 * strings directly.
 */
#include "fingering/ScalePositions.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr int PositionStarts = 12; // frets 0..11 of the lowest string

struct ScaleNotes {
    unsigned mask = 0;
    int count = 0;

    bool has(PitchClass pitch) const { return pitch >= 0 && (mask >> pitch) & 1u; }
};

// Adds up the steps from the root and sets a bit for each pitch class reached. The last step is
// skipped because it only leads back to the root: steps 2 2 1 2 2 2 1 from root 0 give 0, 2, 4, 5,
// 7, 9 and 11. Counting bits rather than steps means a repeated pitch class counts once.
ScaleNotes scaleNotes(PitchClass root, const ScaleDef& scale)
{
    ScaleNotes notes;
    long long distance = root;
    notes.mask = 1u << ((root % 12 + 12) % 12);
    for (int i = 0; i + 1 < scale.stepCount && i < int(scale.steps.size()); ++i) {
        distance += scale.steps[i];
        notes.mask |= 1u << ((distance % 12 + 12) % 12);
    }
    notes.count = std::popcount(notes.mask);
    return notes;
}

// The scale notes of each string within frets first..last; the lowest
// string's from lowestFirst on.
ScalePosition windowPosition(const NeckStrings& neck, const ScaleNotes& notes, int lowestFirst, int first,
                             int last)
{
    ScalePosition position;
    for (std::size_t s = 0; s < neck.strings.size(); ++s) {
        const NeckStrings::String& string = neck.strings[s];
        // Both ends are clamped to the neck, so a window from fret -1 begins at the open string.
        for (int fret = std::max(0, s == 0 ? lowestFirst : first); fret <= std::min(last, neck.frets); ++fret) {
            if (string.openPitch >= 0 && notes.has(neck.pitchAt(string, fret)))
                position.cells.push_back({string.index, fret});
        }
    }
    return position;
}

ScalePosition threeNotesPerString(const NeckStrings& neck, const ScaleNotes& notes, int start)
{
    ScalePosition position;
    // One semitone below the start note, so that the first string's search begins exactly at
    // start.
    int lastNote = neck.strings[0].openNote + start - 1;
    for (const NeckStrings::String& string : neck.strings) {
        if (string.openPitch < 0)
            continue;
        // The first fret that sounds above the last note taken. If that was MIDI note 47 and this
        // string's open note is 45, the search starts at fret 3; a string already above the last
        // note starts open.
        int fret = std::max(0, lastNote + 1 - string.openNote);
        for (int taken = 0; taken < 3 && fret <= neck.frets; ++fret) {
            if (notes.has(neck.pitchAt(string, fret))) {
                position.cells.push_back({string.index, fret});
                lastNote = string.openNote + fret;
                ++taken;
            }
        }
    }
    return position;
}

// A shape of the tonic chord: the string (from the low one) and the fret,
// counted from the shape's lowest, where its root lies.
struct CagedShape {
    const char* name;
    int rootString;
    int rootFret;
};
constexpr std::array<CagedShape, 5> CagedShapes = {{
    {"C Shape", 1, 3},
    {"A Shape", 1, 0},
    {"G Shape", 0, 3},
    {"E Shape", 0, 0},
    {"D Shape", 2, 0},
}};
constexpr int ShapeFrets = 4;

std::vector<ScalePosition> cagedPositions(const NeckStrings& neck, const ScaleNotes& notes, PitchClass root)
{
    std::vector<std::pair<int, ScalePosition>> placed;
    for (const CagedShape& shape : CagedShapes) {
        const NeckStrings::String& string = neck.strings[shape.rootString];
        // The fret where the shape begins, brought into 0..11. The remainder can be negative,
        // hence the added 24: root 0 on an open pitch of 4 with root fret 0 gives -4, then 20,
        // then 8.
        const int base = ((root - string.openPitch - shape.rootFret) % 12 + 24) % 12;
        ScalePosition position = windowPosition(neck, notes, base - 1, base - 1, base + ShapeFrets - 1);
        position.name = shape.name;
        placed.emplace_back(base, std::move(position));
    }
    // The order of the shapes along the neck depends on the root, so the table's order can't be
    // kept. With the lowest open pitch at 4, root 0 puts C, A, G, E and D at 0, 3, 5, 8 and 10,
    // and a higher root moves some of them round to the start.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ScalePosition> positions;
    for (auto& [base, position] : placed)
        positions.push_back(std::move(position));
    return positions;
}

} // namespace

std::optional<PositionSystem> positionSystemNamed(std::string_view word)
{
    if (word == "boxes")
        return PositionSystem::Boxes;
    if (word == "3nps")
        return PositionSystem::ThreeNotesPerString;
    if (word == "caged")
        return PositionSystem::Caged;
    return std::nullopt;
}

int ScalePosition::lowestFret() const
{
    // Starts from a real cell, since starting at 0 would always win the minimum; 0 is returned
    // only for no cells or an open string.
    int lowest = cells.empty() ? 0 : cells.front().fret;
    for (const FretCell& cell : cells)
        lowest = std::min(lowest, cell.fret);
    return lowest;
}

int ScalePosition::highestFret() const
{
    int highest = 0;
    for (const FretCell& cell : cells)
        highest = std::max(highest, cell.fret);
    return highest;
}

bool cagedFits(const NeckStrings& neck)
{
    // Semitones between neighbouring strings, low to high. They are compared on MIDI notes rather
    // than pitch classes, so a string an octave off doesn't pass.
    constexpr std::array<int, 5> Intervals = {5, 5, 5, 4, 5};
    if (neck.strings.size() != Intervals.size() + 1)
        return false;
    for (std::size_t s = 0; s < Intervals.size(); ++s) {
        if (neck.strings[s].openPitch < 0 || neck.strings[s + 1].openPitch < 0
            || neck.strings[s + 1].openNote - neck.strings[s].openNote != Intervals[s])
            return false;
    }
    return true;
}

std::vector<ScalePosition> scalePositions(const NeckStrings& neck, PitchClass root, const ScaleDef& scale,
                                          PositionSystem system)
{
    const ScaleNotes notes = scaleNotes(root, scale);
    if (neck.strings.empty() || neck.strings[0].openPitch < 0)
        return {};
    if (system == PositionSystem::Caged)
        return cagedFits(neck) ? cagedPositions(neck, notes, root) : std::vector<ScalePosition>{};
    if (system == PositionSystem::ThreeNotesPerString && notes.count != 7)
        return {};

    std::vector<ScalePosition> positions;
    const NeckStrings::String& lowest = neck.strings[0];
    for (int start = 0; start < PositionStarts && start <= neck.frets; ++start) {
        if (!notes.has(neck.pitchAt(lowest, start)))
            continue;
        ScalePosition position = system == PositionSystem::Boxes
                                     ? windowPosition(neck, notes, start, start - 1, start + 3)
                                     : threeNotesPerString(neck, notes, start);
        // Numbered by positions found so far, not by fret, so the names stay consecutive when
        // start frets outside the scale are skipped.
        position.name = (system == PositionSystem::Boxes ? "Box " : "3 Notes ")
                        + std::to_string(positions.size() + 1);
        positions.push_back(std::move(position));
    }
    return positions;
}
