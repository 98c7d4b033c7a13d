#pragma once

#include "search/SearchRow.h"

#include <cstdint>
#include <cstring>

// The order of the result list: by the text of the sort column, byte by
// byte as a C string comparison does, reversed when descending, then by
// the order in which the search found the rows (SearchRow::index).
//
// What the order compares, one per row, kept small so that comparing
// seldom leaves it: the first eight bytes of the text as one number that
// orders as the bytes do, the whole text for longer ones, and the index.
// The text stays in the row's own buffer, so the row must move, not be
// copied, while its key is in use.
struct SearchSortKey {
    std::uint64_t head;
    const char* text;
    int index;
};

inline constexpr int SearchSortHeadBytes = 8;

// The key of a row by the text of this column; with none (-1) every text
// is empty and only the index counts.
inline SearchSortKey searchSortKey(const SearchRow& row, int column)
{
    const char* text = column >= 0 ? row.texts[static_cast<std::size_t>(column)].c_str() : "";
    // Big-endian, zero after the text's end: comparing the numbers compares
    // the first eight bytes as strcmp does.
    std::uint64_t head = 0;
    bool ended = false;
    for (int i = 0; i < SearchSortHeadBytes; ++i) {
        ended = ended || text[i] == '\0';
        head = (head << 8) | (ended ? 0u : static_cast<unsigned char>(text[i]));
    }
    return SearchSortKey{head, text, row.index};
}

// Negative when a comes first, positive when b does, zero only for equal
// texts and indexes.
inline int compareSearchRows(const SearchSortKey& a, const SearchSortKey& b, bool ascending)
{
    int c = 0;
    if (a.head != b.head)
        c = a.head < b.head ? -1 : 1;
    else if ((a.head & 0xFF) != 0) // eight equal bytes and neither text ended: look further
        c = std::strcmp(a.text + SearchSortHeadBytes, b.text + SearchSortHeadBytes);
    if (!ascending)
        c = -c;
    if (c != 0)
        return c;
    return a.index < b.index ? -1 : a.index > b.index ? 1 : 0;
}
