#pragma once

#include <cstdint>
#include <vector>

// Width x height pixels of three bytes each, in rows of exactly 3 x width
// bytes stored one after another. Which row comes first and in which order
// the three bytes lie is told by whoever hands the buffer out.
struct PixelBuffer {
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;

    bool empty() const { return bytes.empty(); }
};
