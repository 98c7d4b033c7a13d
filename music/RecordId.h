#pragma once

#include <cstdint>

// Names one record for the whole run: a copy keeps its record's id, a
// deleted record's id is never given again, so a part that kept an id finds
// the record or learns that it is gone, never another record in its place.
using RecordId = std::uint64_t;
constexpr RecordId NoRecord = 0;

// A fresh id; every record made gets one.
RecordId newRecordId();

// The id of a record that may be missing.
template <typename Record>
RecordId idOf(const Record* record)
{
    return record ? record->id : NoRecord;
}
