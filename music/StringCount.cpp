/*
 * Turns typed text into a string count, refusing any number outside the permitted range.
 */
#include "music/StringCount.h"

#include "music/LeadingNumber.h"

std::optional<int> parseStringCount(std::string_view text)
{
    long long count = leadingNumber(text.substr(0, 8));
    if (count < MinimumStringCount || count > MaximumStringCount)
        return std::nullopt;
    return int(count);
}
