#pragma once

#include <algorithm>
#include <list>

// An ordered list of records whose references stay valid until the record
// is removed; the order is the order of the file and of every list shown.
template <typename Record>
class RecordList {
public:
    std::list<Record>& records() { return records_; }
    const std::list<Record>& records() const { return records_; }

    Record* first() { return records_.empty() ? nullptr : &records_.front(); }
    const Record* first() const { return records_.empty() ? nullptr : &records_.front(); }
    int size() const { return static_cast<int>(records_.size()); }

    Record& append(Record record)
    {
        records_.push_back(std::move(record));
        return records_.back();
    }

    void remove(const Record& record)
    {
        auto it = find(record);
        if (it != records_.end())
            records_.erase(it);
    }

protected:
    typename std::list<Record>::iterator find(const Record& record)
    {
        return std::find_if(records_.begin(), records_.end(),
                            [&](const Record& r) { return &r == &record; });
    }
    typename std::list<Record>::const_iterator find(const Record& record) const
    {
        return std::find_if(records_.begin(), records_.end(),
                            [&](const Record& r) { return &r == &record; });
    }

    std::list<Record> records_;
};
