#pragma once

#include "config/Prompt.h"
#include "render/PixelBuffer.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reading and writing JPEG files through the classic libjpeg interface,
// and the conversions between the library's layout (top row first, red,
// green, blue) and the captured picture's (bottom row first, blue, green,
// red).
// A fatal library error makes the operation fail without a message; the
// first warning of an image is shown titled "JPEG Error", naming the file,
// and decoding goes on. An image larger than MaxImagePixels is refused,
// naming the file.
class JpegFile {
public:
    // A damaged header can claim up to 65500 x 65500 pixels (12 GB decoded).
    static constexpr std::size_t MaxImagePixels = (std::size_t(512) << 20) / 3;

    explicit JpegFile(Prompt& prompt) : prompt_(prompt) {}

    // Where its warnings go.
    Prompt& prompt() const { return prompt_; }

    // The decoded image in library layout; empty when the file is missing,
    // damaged beyond decoding, or too large to hold.
    PixelBuffer readJpegFile(const std::string& path);
    // A baseline JPEG of pixels in library layout, in memory. Quality is
    // clamped into 1..100 by the library. None for missing pixels or a
    // library error.
    std::optional<std::vector<std::uint8_t>> encodeJpeg(const std::uint8_t* pixels, int width, int height,
                                                        int quality);
    // Writes encodeJpeg's bytes through a temporary file, so a failed write
    // keeps the old file whole; shows "JpegFile :\nCan't open <path>\n"
    // when the file cannot be written.
    bool writeJpegFile(const std::string& path, const std::uint8_t* pixels, int width, int height,
                       int quality);

    // Exchanges row i with row rows - 1 - i.
    static bool flipRows(std::uint8_t* buffer, std::size_t rowBytes, int rows);
    // Exchanges the first and third byte of every pixel.
    static bool swapRedBlue(std::uint8_t* buffer, int width, int height);
    // Sets every byte of a pixel to its luminance, reading the first byte as red.
    static bool makeGreyscale(std::uint8_t* buffer, int width, int height);

    // An image of the images folder, decoded straight into the format the
    // painter draws fastest (Format_RGB32). The name is matched without
    // regard to letter case; only names ending in "jpg" (any case) are
    // read. Null when the image cannot be had.
    QImage loadImageFile(const std::string& folder, const std::string& fileName);

private:
    Prompt& prompt_;
};
