#pragma once

#include "fretboard/FretboardDoc.h"
#include "search/SearchRow.h"

// Shows a listed result on the fretboard: a chord row switches the document
// to Chords mode with that key and chord, a scale row to Scales mode with
// that key and the scale spelled in it. The search selection stays as it
// is, so the search window can go on searching with it.
void showSearchResult(FretboardDoc& doc, const SearchRow& row);
