/*
 * Reads a typed percentage, brings it into the range 1 to 100 and compares scores with it. Parsing
 * sticks at the largest integer instead of wrapping, so an oversized number still ends as 100
 * after clamping.
 */
#include "search/SearchThreshold.h"

#include <limits>

unsigned clampThreshold(unsigned long long weight)
{
    if (weight == 0)
        return 1;
    return weight > 100 ? 100 : static_cast<unsigned>(weight);
}

std::optional<unsigned long long> parseWeight(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    constexpr unsigned long long largest = std::numeric_limits<unsigned long long>::max();
    unsigned long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        unsigned digit = static_cast<unsigned>(c - '0');
        // The test comes before the multiplication, so the product cannot wrap; once value is at
        // the largest number, further digits leave it there.
        value = value > (largest - digit) / 10 ? largest : value * 10 + digit;
    }
    return value;
}

bool reachesThreshold(unsigned threshold, double score)
{
    constexpr double RoundingError = 1e-9;
    return threshold <= score + RoundingError;
}
