#pragma once

#include "music/ListMove.h"
#include "music/RecordId.h"

#include <iterator>
#include <list>
#include <unordered_map>

// An ordered list of records, each found by its id; the order is the order
// of the file and of every list shown. Reading is open to all; the edits
// below are made by the data files as they read and by the document, which
// keeps what it shows right as the list changes.
template <typename Record>
class RecordList {
public:
    RecordList() = default;
    RecordList(const RecordList& other) : records_(other.records_) { reindex(); }
    RecordList& operator=(const RecordList& other)
    {
        if (this != &other) {
            records_ = other.records_;
            reindex();
        }
        return *this;
    }

    const std::list<Record>& records() const { return records_; }
    const Record* first() const { return records_.empty() ? nullptr : &records_.front(); }
    int size() const { return static_cast<int>(records_.size()); }

    // The record with this id, or none (also for NoRecord).
    const Record* find(RecordId id) const
    {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : &*it->second;
    }
    // A new record: it gets an id of its own, whichever it carried.
    const Record& append(Record record)
    {
        record.id = newRecordId();
        records_.push_back(std::move(record));
        index_[records_.back().id] = std::prev(records_.end());
        return records_.back();
    }
    // The record with the value's id takes the value; false when there is none.
    bool replace(const Record& value)
    {
        Record* record = findToEdit(value.id);
        if (!record)
            return false;
        *record = value;
        return true;
    }
    bool remove(RecordId id)
    {
        auto it = index_.find(id);
        if (it == index_.end())
            return false;
        records_.erase(it->second);
        index_.erase(it);
        return true;
    }
    // Moves the record one place up (step -1) or down (step 1); false at
    // either end.
    bool move(RecordId id, int step)
    {
        auto it = index_.find(id);
        if (it == index_.end())
            return false;
        return moveOnePlace(records_, it->second, step);
    }
    void clear()
    {
        records_.clear();
        index_.clear();
    }

    Record* findToEdit(RecordId id)
    {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : &*it->second;
    }
    // Changes fields of every record, never the list itself.
    template <typename Edit>
    void editEach(Edit edit)
    {
        for (Record& record : records_)
            edit(record);
    }

protected:
    using List = std::list<Record>;

    // Where a record of this list stands, by its id.
    typename List::iterator at(const Record& record) { return index_.at(record.id); }
    typename List::const_iterator at(const Record& record) const { return index_.at(record.id); }

    // Subclasses change fields of the records only.
    List records_;

private:
    void reindex()
    {
        index_.clear();
        for (auto it = records_.begin(); it != records_.end(); ++it)
            index_[it->id] = it;
    }

    std::unordered_map<RecordId, typename List::iterator> index_;
};
