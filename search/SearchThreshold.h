#pragma once

#include <optional>
#include <string_view>

// The Weight % value the search lists from: above 100 is taken as 100 and 0
// as 1, so a search never lists everything it tried.
unsigned clampThreshold(unsigned long long weight);

// A Weight % text of digits only, read without overflow (a value too large
// for any integer reads as the largest one, which clamps to 100). None for
// an empty text or any other character.
std::optional<unsigned long long> parseWeight(std::string_view text);

// Whether a score is listed at this threshold. The score is compared
// unrounded, so 3 of 7 notes (42.857..) reach 42 but not 43; only the last
// bits of the double sum are forgiven, so that a full match (six sixths add
// up to 99.99999999999999) reaches 100 as its "100" promises.
bool reachesThreshold(unsigned threshold, double score);
