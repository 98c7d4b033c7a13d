#pragma once

#include <QStringList>

#include <iterator>
#include <list>
#include <vector>

// An editor list shows a record list row by row, in list order, so a row
// number names a record.
template <typename Record>
const Record* recordAt(const std::list<Record>& records, int row)
{
    if (row < 0 || row >= int(records.size()))
        return nullptr;
    return &*std::next(records.begin(), row);
}

// The texts of `count` rows from `first`, walking the list once.
template <typename Record, typename Texts>
std::vector<QStringList> rowTextsOf(const std::list<Record>& records, int first, int count, Texts texts)
{
    std::vector<QStringList> rows;
    if (first < 0 || count <= 0 || first >= int(records.size()))
        return rows;
    rows.reserve(std::size_t(count));
    for (auto it = std::next(records.begin(), first); it != records.end() && int(rows.size()) < count; ++it)
        rows.push_back(texts(*it));
    return rows;
}
