#pragma once

#include "music/KeyDef.h"

#include <string>

// What a search reports it is doing. A search reports a step for every
// combination it tries but only the latest one is ever shown, so a step
// keeps the key and the definition's name and its text is written only when
// it is shown. The key and the name must outlive the value (they live in the
// data sets, which stay unchanged while a search runs).
class SearchStatus {
public:
    explicit SearchStatus(std::string text) : text_(std::move(text)) {}
    static SearchStatus searching(const KeyDef& key, const std::string& definitionName)
    {
        return SearchStatus(key, definitionName);
    }

    // "Preparing to search ...", "Searching C Major ...", "Search Complete. (12 from 252)".
    std::string text() const;

private:
    SearchStatus(const KeyDef& key, const std::string& definitionName)
        : key_(&key), definitionName_(&definitionName)
    {
    }

    std::string text_;
    const KeyDef* key_ = nullptr;
    const std::string* definitionName_ = nullptr;
};
