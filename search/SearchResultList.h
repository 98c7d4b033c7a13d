#pragma once

#include "search/SearchKind.h"
#include "search/SearchRow.h"
#include "search/SearchRowOrder.h"

#include <string>
#include <vector>

// The rows of the search window's list in the order shown (see
// SearchRowOrder), which never depends on the order in which rows arrive.
//
// While a search runs, each new row puts the list back in weight order,
// highest first, whatever column was chosen before. A new row is placed
// among the others rather than the whole list sorted again: the shown order
// is kept in blocks of a few hundred rows, so adding costs about the square
// root of the row count and a search that lists tens of thousands of rows
// stays in milliseconds.
class SearchResultList {
public:
    explicit SearchResultList(SearchKind kind = SearchKind::Scales) : kind_(kind) {}

    // Empties the list for a search of this kind; no sort column.
    void reset(SearchKind kind);
    SearchKind kind() const { return kind_; }
    int columnCount() const { return ::columnCount(kind_); }

    // A row the running search found. Returns its position in the shown
    // order, or -1 when the list was sorted by something else before and
    // every row may have moved.
    int add(SearchRow row);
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
    // Written here so that the searches of place() and sortAll() inline it.
    bool before(int a, int b) const
    {
        const int c = compareSearchRows(keys_[static_cast<std::size_t>(a)],
                                        keys_[static_cast<std::size_t>(b)], ascending_);
        return c != 0 ? c < 0 : a < b;
    }
    int place(int row);
    void sortAll();

    SearchKind kind_;
    std::vector<SearchRow> rows_; // as added
    std::vector<SearchSortKey> keys_; // by position in rows_
    int sortColumn_ = -1;
    bool ascending_ = true;
    // The shown order as positions into rows_, cut into blocks; starts_
    // holds the shown position of each block's first row.
    std::vector<std::vector<int>> blocks_;
    std::vector<int> starts_;
};
