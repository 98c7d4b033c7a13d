#pragma once

#include <iterator>
#include <list>

// An editor list shows a record list row by row, in list order, so a row
// number names a record.
template <typename Record>
Record* recordAt(std::list<Record>& records, int row)
{
    if (row < 0 || row >= int(records.size()))
        return nullptr;
    return &*std::next(records.begin(), row);
}

// Swaps the record of `row` with the one after it.
template <typename Record>
void swapWithNext(std::list<Record>& records, int row)
{
    if (row < 0 || row + 1 >= int(records.size()))
        return;
    auto first = std::next(records.begin(), row);
    records.splice(first, records, std::next(first));
}
