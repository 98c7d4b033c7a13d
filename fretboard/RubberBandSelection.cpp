/*
 * Turns a dragged rectangle into a new selection grid and hands the whole grid to the document in
 * one setMarks call, along with whether a marker was met.
 */
#include "fretboard/RubberBandSelection.h"

#include "fretboard/FretboardDoc.h"
#include "fretboard/NoteRegionList.h"

#include <algorithm>

BoardRect normalised(const BoardRect& rect)
{
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
            std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

// Both sides must exceed 10: 11 by 11 is a band, 10 by 40 is not.
bool isRubberBand(const BoardRect& rect)
{
    return rect.width() > 10 && rect.height() > 10;
}

namespace {

FretboardDoc::SelectionGrid rubberBandMarks(const FretboardDoc& doc, const NoteRegionList& regions,
                                            const BoardRect& rect, bool ctrl, bool& met)
{
    FretboardDoc::SelectionGrid grid = doc.selectionGrid();
    met = false;
    for (const NoteRegion& region : regions.regions()) {
        // Tested before the grid is indexed, so a region outside these bounds neither changes a
        // cell nor counts as met.
        if (region.string < 0 || region.string >= 12 || !doc.neck().carriesNotes(region.column))
            continue;
        int& cell = grid[region.string][region.column];
        if (region.intersects(rect)) {
            met = true;
            cell = ctrl ? (cell ? 0 : 1) : 1;
        } else if (!ctrl) {
            cell = 0;
        }
    }
    // Runs after the loop because a string's open cell may be marked later than its frets. With
    // the open column at 12, columns 0 to 11 are cleared.
    if (doc.mode() == ModeChords) {
        const int open = doc.neck().openColumn();
        for (auto& row : grid) {
            if (row[std::size_t(open)])
                std::fill(row.begin(), row.begin() + open, 0);
        }
    }
    return grid;
}

} // namespace

void applyRubberBand(FretboardDoc& doc, const NoteRegionList& regions, const BoardRect& rect,
                     bool ctrl)
{
    bool met = false;
    const FretboardDoc::SelectionGrid grid = rubberBandMarks(doc, regions, rect, ctrl, met);
    doc.setMarks(grid, met);
}
