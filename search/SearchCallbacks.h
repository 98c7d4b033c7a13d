#pragma once

#include "search/SearchRow.h"
#include "search/SearchStatus.h"

#include <functional>
#include <string>

// Where a search reports to. Every function is called on the thread that
// runs the search, in the order of the search's steps; an empty function is
// skipped. None may wait for the thread that owns the search, which may be
// waiting for the search to end.
struct SearchCallbacks {
    // What the search is doing now.
    std::function<void(const SearchStatus& status)> status;
    // The progress bar: position within 0 .. maximum.
    std::function<void(int position, int maximum)> progress;
    // A combination whose weight reached the threshold.
    std::function<void(SearchRow row)> row;
    // The search has ended on its own (not called when it was cancelled).
    std::function<void()> finished;
};
