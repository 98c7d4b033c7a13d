#pragma once

#include "search/SearchKind.h"
#include "search/SearchRow.h"

#include <string>
#include <vector>

// The rows of the search window's list in the order shown. Rows compare by
// the text of the sort column, byte by byte as a C string comparison does,
// reversed when descending; rows with equal texts keep the order in which
// the search found them (SearchRow::index), so the order never depends on
// the order in which rows arrive.
//
// While a search runs, each new row puts the list back in weight order,
// highest first, whatever column was chosen before. Rows are only placed
// when the order is next read: the new ones are sorted among themselves and
// merged into the rows already placed, so a search that lists n rows costs
// n log n however often it adds, rather than a whole sort per row.
class SearchResultList {
public:
    explicit SearchResultList(SearchKind kind = SearchKind::Scales) : kind_(kind) {}

    // Empties the list for a search of this kind; no sort column.
    void reset(SearchKind kind);
    SearchKind kind() const { return kind_; }
    int columnCount() const { return ::columnCount(kind_); }

    // A row the running search found.
    void add(SearchRow row);
    // A click on a column header: a new column sorts ascending, the same one
    // again reverses the direction. A column the list lacks is ignored.
    void sortByColumn(int column);
    int sortColumn() const { return sortColumn_; } // -1 = none: the order found
    bool sortAscending() const { return ascending_; }

    int size() const { return static_cast<int>(rows_.size()); }
    // The row at this position (0 .. size() - 1) of the shown order; the
    // reference holds until the next add.
    const SearchRow& at(int position) const;
    const std::string& text(int position, int column) const;
    // Where the row with this index is shown now, or -1.
    int positionOf(int index) const;

private:
    bool before(int a, int b) const;
    // Brings the shown order up to date.
    void place() const;

    SearchKind kind_;
    std::vector<SearchRow> rows_; // as added
    int sortColumn_ = -1;
    bool ascending_ = true;
    // The shown order as positions into rows_; the rows from placed_ on
    // are not in it yet. Both change when the order is read, which does
    // not change what the list holds.
    mutable std::vector<int> order_;
    mutable std::size_t placed_ = 0;
    mutable bool resortAll_ = false;
};
