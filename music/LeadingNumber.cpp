/*
 * Reads a typed number in one pass, stopping at the first character that does not fit, so "12abc"
 * gives 12 and "-" gives 0.
 */
#include "music/LeadingNumber.h"

#include <cctype>

namespace {

// Far above every value a field can take, far below overflow.
constexpr long long Saturation = 1'000'000'000'000LL;

} // namespace

long long leadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Once the limit is reached, further digits are skipped without being added. The last
        // addition can pass the limit by less than tenfold, which still fits, and is cut back
        // below.
        if (value < Saturation)
            value = value * 10 + (text[i] - '0');
    }
    if (value > Saturation)
        value = Saturation;
    return negative ? -value : value;
}
