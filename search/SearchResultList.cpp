#include "search/SearchResultList.h"

#include <algorithm>
#include <cstring>

void SearchResultList::reset(SearchKind kind)
{
    kind_ = kind;
    rows_.clear();
    order_.clear();
    placed_ = 0;
    resortAll_ = false;
    sortColumn_ = -1;
    ascending_ = true;
}

void SearchResultList::add(SearchRow row)
{
    int weight = weightColumn(kind_);
    if (sortColumn_ != weight || ascending_) {
        sortColumn_ = weight;
        ascending_ = false;
        resortAll_ = true;
    }
    rows_.push_back(std::move(row));
}

void SearchResultList::sortByColumn(int column)
{
    if (column < 0 || column >= columnCount())
        return;
    ascending_ = column == sortColumn_ ? !ascending_ : true;
    sortColumn_ = column;
    resortAll_ = true;
}

const SearchRow& SearchResultList::at(int position) const
{
    place();
    return rows_[static_cast<std::size_t>(order_[static_cast<std::size_t>(position)])];
}

const std::string& SearchResultList::text(int position, int column) const
{
    return at(position).texts[static_cast<std::size_t>(column)];
}

int SearchResultList::positionOf(int index) const
{
    place();
    for (std::size_t i = 0; i < order_.size(); ++i) {
        if (rows_[static_cast<std::size_t>(order_[i])].index == index)
            return static_cast<int>(i);
    }
    return -1;
}

bool SearchResultList::before(int a, int b) const
{
    const SearchRow& ra = rows_[static_cast<std::size_t>(a)];
    const SearchRow& rb = rows_[static_cast<std::size_t>(b)];
    if (sortColumn_ >= 0) {
        auto column = static_cast<std::size_t>(sortColumn_);
        int c = std::strcmp(ra.texts[column].c_str(), rb.texts[column].c_str());
        if (!ascending_)
            c = -c;
        if (c != 0)
            return c < 0;
    }
    if (ra.index != rb.index)
        return ra.index < rb.index;
    return a < b;
}

void SearchResultList::place() const
{
    auto less = [this](int a, int b) { return before(a, b); };
    if (resortAll_) {
        order_.resize(rows_.size());
        for (std::size_t i = 0; i < order_.size(); ++i)
            order_[i] = static_cast<int>(i);
        std::sort(order_.begin(), order_.end(), less);
    } else if (placed_ < rows_.size()) {
        auto middle = static_cast<std::ptrdiff_t>(order_.size());
        for (std::size_t i = placed_; i < rows_.size(); ++i)
            order_.push_back(static_cast<int>(i));
        std::sort(order_.begin() + middle, order_.end(), less);
        std::inplace_merge(order_.begin(), order_.begin() + middle, order_.end(), less);
    }
    placed_ = rows_.size();
    resortAll_ = false;
}
