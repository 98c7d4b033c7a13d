#pragma once

#include "config/DataFile.h"
#include "music/RecordList.h"

#include <string>

// A data file whose records form one ordered list.
template <typename Record>
class ListDataSet : public DataFile, public RecordList<Record> {
public:
    using DataFile::DataFile;

    void clearRecords() override
    {
        this->records_.clear();
        setRecordCount(0);
    }

    // The first record with this name, or none.
    Record* findByName(const std::string& name)
    {
        for (Record& record : this->records_) {
            if (record.name == name)
                return &record;
        }
        return nullptr;
    }
};
