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
const Record* findByName(const RecordList<Record>& list, const std::string& name)
{
    for (const Record& record : list.records()) {
        if (record.name == name)
            return &record;
    }
    return nullptr;
}

// The key with this written name ("Bb", "A#", "Cbb"), or none.
inline const KeyDef* findKeyByName(const KeySet& keys, const std::string& name)
{
    for (const KeyDef& key : keys.records()) {
        for (const std::string& written : key.names) {
            if (written == name)
                return &key;
        }
    }
    return nullptr;
}

// The record after this one, or none.
template <typename Record>
const Record* nextRecord(const RecordList<Record>& list, const Record& record)
{
    const auto& records = list.records();
    for (auto it = records.begin(); it != records.end(); ++it) {
        if (&*it == &record)
            return std::next(it) == records.end() ? nullptr : &*std::next(it);
    }
    return nullptr;
}

// A record of the fixture's own data to set up as a test needs it; the
// program changes records through the document's edits.
template <typename Record>
Record& toEdit(RecordList<Record>& list, const Record& record)
{
    return *list.findToEdit(record.id);
}
