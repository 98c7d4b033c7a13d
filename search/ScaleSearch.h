#pragma once

#include "search/SearchCallbacks.h"
#include "search/SearchRequest.h"

#include <stop_token>

// Scores every key against every scale of the request, keys outermost, and
// reports the rows whose weight reaches the threshold. With nothing
// selected it reports nothing at all, so the status stays "Preparing to
// search ...". Returns early, without finishing, once stop is requested.
void runScaleSearch(const SearchRequest& request, const SearchCallbacks& callbacks,
                    std::stop_token stop = {});
