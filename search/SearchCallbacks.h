#pragma once

#include "search/SearchRow.h"

#include <functional>
#include <string>

// Where a search reports to. Every function is called on the thread that
// runs the search, in the order of the search's steps; an empty function is
// skipped. None may wait for the thread that owns the search, which may be
// waiting for the search to end.
struct SearchCallbacks {
    // A new status text ("Preparing to search ...", "Searching C Major ...",
    // "Search Complete. (12 from 252)").
    std::function<void(std::string text)> status;
    // The progress bar: position within 0 .. maximum.
    std::function<void(int position, int maximum)> progress;
    // A combination whose weight reached the threshold.
    std::function<void(SearchRow row)> row;
    // The search has ended on its own (not called when it was cancelled).
    std::function<void()> finished;
};
