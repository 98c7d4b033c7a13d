/*
 * Keeps the rows in the order they were added and shows them through a separate sorted order of
 * row numbers. Sorting never moves a row: rows_ and keys_ run in parallel, and blocks_ holds
 * positions into both. A new row is either placed into the existing order or, if that order is not
 * by descending weight, triggers a full rebuild; lookups find the block through starts_.
 */
#include "search/SearchResultList.h"

#include <algorithm>
#include <type_traits>

// Sort keys point into the rows' text buffers, which must move, not be
// copied, when rows_ grows.
static_assert(std::is_nothrow_move_constructible_v<SearchRow>);

namespace {

// A block splits in two when it grows beyond this; a full sort leaves the
// blocks half full.
constexpr std::size_t MaxBlock = 512;

} // namespace

void SearchResultList::reset(SearchKind kind)
{
    kind_ = kind;
    rows_.clear();
    keys_.clear();
    blocks_.clear();
    starts_.clear();
    sortColumn_ = -1;
    ascending_ = true;
}

int SearchResultList::add(SearchRow row)
{
    rows_.push_back(std::move(row));
    int weight = weightColumn(kind_);
    // In any other order keys_ belongs to a different column or direction, so one insertion is not
    // enough. The first row after reset() also takes this path and returns -1.
    if (sortColumn_ != weight || ascending_) {
        sortColumn_ = weight;
        ascending_ = false;
        sortAll();
        return -1;
    }
    // The text lives in the row's own text buffer, which stays put when
    // rows_ grows.
    keys_.push_back(searchSortKey(rows_.back(), sortColumn_));
    return place(static_cast<int>(rows_.size()) - 1);
}

void SearchResultList::sortByColumn(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    ascending_ = column == sortColumn_ ? !ascending_ : true;
    sortColumn_ = column;
    sortAll();
}

const SearchRow& SearchResultList::at(int position) const
{
    // The last start not above position marks the block: with starts 0, 256 and 512, position 300
    // gives block 1, offset 44. An empty list has no block, so position must be in range.
    auto block = static_cast<std::size_t>(
        std::upper_bound(starts_.begin(), starts_.end(), position) - starts_.begin() - 1);
    auto offset = static_cast<std::size_t>(position - starts_[block]);
    return rows_[static_cast<std::size_t>(blocks_[block][offset])];
}

const std::string& SearchResultList::text(int position, int column) const
{
    return at(position).texts[static_cast<std::size_t>(column)];
}

int SearchResultList::positionOf(int index) const
{
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        for (std::size_t i = 0; i < blocks_[b].size(); ++i) {
            if (rows_[static_cast<std::size_t>(blocks_[b][i])].index == index)
                return starts_[b] + static_cast<int>(i);
        }
    }
    return -1;
}

int SearchResultList::place(int row)
{
    auto less = [this](int a, int b) { return before(a, b); };
    if (blocks_.empty()) {
        blocks_.push_back({row});
        starts_.push_back(0);
        return 0;
    }
    // The first block whose last row comes after the new one, else the last.
    auto found = std::partition_point(blocks_.begin(), blocks_.end(), [&](const std::vector<int>& block) {
        return before(block.back(), row);
    });
    std::size_t b = found == blocks_.end() ? blocks_.size() - 1
                                           : static_cast<std::size_t>(found - blocks_.begin());
    std::vector<int>& block = blocks_[b];
    auto spot = std::upper_bound(block.begin(), block.end(), row, less);
    int position = starts_[b] + static_cast<int>(spot - block.begin());
    block.insert(spot, row);
    // Every later block now begins one row further down.
    for (std::size_t later = b + 1; later < starts_.size(); ++later)
        ++starts_[later];
    // A block of 513 rows keeps its first 256, and the other 257 become a new block that starts
    // 256 later. The order does not change, so position still holds. The insertion into blocks_
    // can invalidate the reference block, which must not be used after it.
    if (block.size() > MaxBlock) {
        std::vector<int> upper(block.begin() + MaxBlock / 2, block.end());
        block.resize(MaxBlock / 2);
        blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(upper));
        starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(b) + 1,
                       starts_[b] + static_cast<int>(MaxBlock / 2));
    }
    return position;
}

void SearchResultList::sortAll()
{
    // The keys come first because before() reads them during the sort.
    keys_.clear();
    for (const SearchRow& row : rows_)
        keys_.push_back(searchSortKey(row, sortColumn_));
    std::vector<int> order(rows_.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(), [this](int a, int b) { return before(a, b); });
    blocks_.clear();
    starts_.clear();
    // 600 rows give blocks of 256, 256 and 88, starting at 0, 256 and 512.
    for (std::size_t first = 0; first < order.size(); first += MaxBlock / 2) {
        std::size_t last = std::min(order.size(), first + MaxBlock / 2);
        blocks_.emplace_back(order.begin() + static_cast<std::ptrdiff_t>(first),
                             order.begin() + static_cast<std::ptrdiff_t>(last));
        starts_.push_back(static_cast<int>(first));
    }
}
