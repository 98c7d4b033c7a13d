#pragma once

#include <string>
#include <vector>

// Which definitions a search tries against every key.
enum class SearchKind { Scales, Chords };

// The search window's title: "Scale Search" or "Chord Search".
const char* searchTitle(SearchKind kind);

// The result list's column headers, left to right. The weight is always the
// last column.
const std::vector<std::string>& columnTitles(SearchKind kind);

inline int columnCount(SearchKind kind)
{
    return kind == SearchKind::Scales ? 2 : 4;
}

inline int weightColumn(SearchKind kind)
{
    return columnCount(kind) - 1;
}
