/*
 * Converts between the neck's own frets and fingering frets, which count from the capo. Open
 * strings are raised on the way in, and cells are shifted back on the way out.
 */
#include "fretboard/FingeringCells.h"

// Needs a current instrument and tuning, as both are dereferenced here.
NeckStrings boardNeck(const FretboardDoc& doc)
{
    const Neck& neck = doc.neck();
    NeckStrings strings = neckStrings(*doc.currentTuning(), doc.currentInstrument()->stringCount, neck.frets - neck.capo);
    for (NeckStrings::String& string : strings.strings) {
        // A negative pitch stays as it is; pitch 10 with the capo at 3 becomes 13 % 12 = 1.
        if (string.openPitch >= 0)
            string.openPitch = (string.openPitch + neck.capo) % 12;
        string.openNote += neck.capo;
    }
    return strings;
}

FretboardDoc::SelectionGrid fingeringGrid(const FretboardDoc& doc, const std::vector<FretCell>& cells)
{
    const Neck& neck = doc.neck();
    FretboardDoc::SelectionGrid grid{};
    for (const FretCell& cell : cells) {
        const int column = neck.columnSounding(neck.capo + cell.fret);
        if (cell.string >= 0 && cell.string < FretboardDoc::GridRows && column >= 0 && column < neck.columns())
            grid[std::size_t(cell.string)][std::size_t(column)] = 1;
    }
    return grid;
}
