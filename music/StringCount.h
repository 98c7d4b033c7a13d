#pragma once

#include <optional>
#include <string_view>

// The numbers of strings the instrument editor gives an instrument; the
// tunings hold at most twelve.
constexpr int MinimumStringCount = 3;
constexpr int MaximumStringCount = 12;

// The "Number Strings" text as a string count: the number at its start (of
// at most its first eight characters); no value outside 3..12, so a wrong
// count is refused and the old one kept.
std::optional<int> parseStringCount(std::string_view text);
