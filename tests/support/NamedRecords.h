#pragma once

#include "music/KeySet.h"
#include "music/RecordList.h"

#include <iterator>
#include <string>

// The tests pick records by the names the built-in data gives them, and
// walk a list as the editors show it; the program itself finds records by
// what the user clicked.

// The first record with this name, or none.
template <typename Record>
Record* findByName(RecordList<Record>& list, const std::string& name)
{
    for (Record& record : list.records()) {
        if (record.name == name)
            return &record;
    }
    return nullptr;
}

// The key with this written name ("Bb", "A#", "Cbb"), or none.
inline KeyDef* findKeyByName(KeySet& keys, const std::string& name)
{
    for (KeyDef& key : keys.records()) {
        for (const std::string& written : key.names) {
            if (written == name)
                return &key;
        }
    }
    return nullptr;
}

// The record after this one, or none.
template <typename Record>
Record* nextRecord(RecordList<Record>& list, const Record& record)
{
    auto& records = list.records();
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (&*it == &record)
            return std::next(it) == records.end() ? nullptr : &*std::next(it);
    }
    return nullptr;
}
