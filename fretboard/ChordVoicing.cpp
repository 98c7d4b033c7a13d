/*
 * Works out a chord voicing and hands its marks to the document. The drawn markers are first
 * sorted into a table by string and sounding fret. Passes over the strings then take notes from
 * the window until each pitch class of the chord has been taken or there were as many passes as
 * strings, and the last note a string took becomes its mark. An attempt that fails still goes to
 * setMarks, as an empty grid with the flag off.
 */
#include "fretboard/ChordVoicing.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/NoteRegionList.h"

#include <algorithm>
#include <array>

namespace {

// Frets are counted as they sound: the open string at the capo's fret (0
// without one), then the frets above it up to the last.
constexpr int FretNumbers = Neck::MaxColumns;

FretboardDoc::SelectionGrid chordVoicing(const FretboardDoc& doc, const NoteRegion& hovered,
                                         const NoteRegionList& regions, bool& complete)
{
    FretboardDoc::SelectionGrid grid{};
    complete = false;
    if (!doc.currentInstrument())
        return grid;
    const int strings = std::min(doc.currentInstrument()->stringCount, 12);
    const Neck& neck = doc.neck();
    const int base = neck.semitones(hovered.column);

    // Which string and fret a chord marker is drawn at, and its pitch class.
    std::array<std::array<int, FretNumbers>, 12> marker;
    // Pitch class 0 is a real note, so -1 stands for a fret without a marker.
    for (auto& row : marker)
        row.fill(-1);
    for (const NoteRegion& region : regions.regions()) {
        if (region.string >= 0 && region.string < 12 && neck.carriesNotes(region.column))
            marker[region.string][neck.semitones(region.column)] = region.pitchClass;
    }

    std::array<bool, 12> need{};
    for (PitchClass pc = 0; pc < 12; ++pc)
        need[pc] = doc.chordDegree(pc) != 0;
    auto anyNeeded = [&] {
        for (bool n : need) {
            if (n)
                return true;
        }
        return false;
    };

    std::array<std::array<int, FretNumbers>, 12> taken{};
    int found = 0;
    // Each pass takes at most one more note per string, the lowest one not yet taken. The pass
    // number is stored so that the latest pick can be found afterwards.
    for (int pass = 1; pass <= strings; ++pass) {
        for (int s = 0; s < strings; ++s) {
            // From fret 3 the window is frets 3 to 7, cut off at the last fret.
            for (int f = base; f <= base + 4 && f <= neck.frets; ++f) {
                if (taken[s][f] == 0 && marker[s][f] >= 0) {
                    taken[s][f] = pass;
                    need[marker[s][f]] = false;
                    ++found;
                    break;
                }
            }
        }
        // Tested only after a whole pass, so the later strings get their turn too.
        if (!anyNeeded())
            break;
    }
    if (found < strings)
        return grid;
    for (int s = 0; s < strings; ++s) {
        int latest = -1;
        for (int f = 0; f < FretNumbers; ++f) {
            // A string that took fret 3 in pass 1 and fret 5 in pass 2 is marked at fret 5.
            if (taken[s][f] > 0 && (latest < 0 || taken[s][f] > taken[s][latest]))
                latest = f;
        }
        if (latest >= 0)
            grid[s][neck.columnSounding(latest)] = 1;
    }
    complete = true;
    return grid;
}

} // namespace

void autoVoiceChord(FretboardDoc& doc, const NoteRegion& hovered, const NoteRegionList& regions)
{
    if (!doc.app().preferences.values.autoChordVoicing || !doc.currentInstrument())
        return;
    bool complete = false;
    const FretboardDoc::SelectionGrid grid = chordVoicing(doc, hovered, regions, complete);
    doc.setMarks(grid, complete);
}
