#pragma once

#include <string_view>

// The decimal number at the start of a typed text, read as a C program's
// atoi would: white space, an optional sign, then digits; 0 when the text
// holds none. Longer digit runs saturate instead of overflowing.
long long leadingNumber(std::string_view text);
