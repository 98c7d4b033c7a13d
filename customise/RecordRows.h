#pragma once

#include <iterator>
#include <list>

// An editor list shows a record list row by row, in list order, so a row
// number names a record.
template <typename Record>
const Record* recordAt(const std::list<Record>& records, int row)
{
    if (row < 0 || row >= int(records.size()))
        return nullptr;
    return &*std::next(records.begin(), row);
}
