#pragma once

#include "fretboard/FretboardDoc.h"

#include <utility>
#include <vector>

using Cells = std::vector<std::pair<int, int>>; // string, column

// The document's marked cells, string by string, columns in order.
inline Cells markedCells(const FretboardDoc& doc)
{
    Cells cells;
    for (int s = 0; s < FretboardDoc::GridRows; ++s)
        for (int c = 0; c < FretboardDoc::GridColumns; ++c)
            if (doc.isMarked(s, c))
                cells.emplace_back(s, c);
    return cells;
}
