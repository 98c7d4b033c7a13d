#include "search/ShowSearchResult.h"

void showSearchResult(FretboardDoc& doc, const SearchRow& row)
{
    if (!row.key || (!row.chord && !row.scale))
        return;
    if (row.chord)
        doc.showChordResult(*row.key, *row.chord);
    else
        doc.showScaleResult(*row.key, *row.scale);
}
