/*
 * Looks up the row's key, chord and scale in the application's tables and shows the first match,
 * chord before scale; when the key or both names are unknown, the document stays untouched.
 */
#include "search/ShowSearchResult.h"

void showSearchResult(FretboardDoc& doc, const SearchRow& row)
{
    const FretboardApp& app = doc.app();
    const KeyDef* key = app.keys.find(row.key);
    if (!key)
        return;
    if (const ChordDef* chord = app.chords.find(row.chord))
        doc.showChordResult(*key, *chord);
    else if (const ScaleDef* scale = app.scales.find(row.scale))
        doc.showScaleResult(*key, *scale);
}
