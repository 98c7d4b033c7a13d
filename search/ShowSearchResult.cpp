#include "search/ShowSearchResult.h"

void showSearchResult(FretboardDoc& doc, const SearchRow& row)
{
    if (!row.key || (!row.chord && !row.scale))
        return;
    doc.currentKey = row.key;
    if (row.chord) {
        doc.currentChord = row.chord;
        doc.mode = ModeChords;
        doc.updateModeCaption();
        // The description line follows every change of the current
        // selection; without this it would still describe the last scale.
        doc.updateTitle();
    } else {
        doc.currentScale = row.scale;
        doc.mode = ModeScales;
        doc.respellScale();
        doc.updateModeCaption();
    }
    doc.listener().modeChanged(doc.mode);
    doc.listener().redraw();
}
