#pragma once

#include "config/DataFile.h"

// A data file whose records form one list of the music model: the file is
// that list, read and written in its order.
template <typename List>
class ListDataFile : public DataFile, public List {
public:
    using DataFile::DataFile;

    void clearRecords() override
    {
        this->clear();
        setRecordCount(0);
    }
};
