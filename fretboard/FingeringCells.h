#pragma once

#include "fingering/NeckStrings.h"
#include "fretboard/FretboardDoc.h"

#include <vector>

// The board's neck for the fingerings: the current tuning with its frets,
// counted from the capo when there is one (the open strings then sound at
// the capo, as chord charts for a capo count them).
NeckStrings boardNeck(const FretboardDoc& doc);

// The grid that marks these cells of boardNeck's frets.
FretboardDoc::SelectionGrid fingeringGrid(const FretboardDoc& doc, const std::vector<FretCell>& cells);
