#pragma once

#include "search/SearchCallbacks.h"
#include "search/SearchRequest.h"

#include <stop_token>

// Scores every key against every chord of the request, keys outermost, and
// reports the rows whose weight reaches the threshold, with the selected
// notes the chord lacks ("Subtract") and the chord notes not selected
// ("Add"). Returns early, without finishing, once stop is requested.
void runChordSearch(const SearchRequest& request, const SearchCallbacks& callbacks,
                    std::stop_token stop = {});
