#pragma once

#include "render/PixelBuffer.h"

#include <QImage>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The last screen paint as a 24-bit device-independent bitmap: its 40-byte
// header (width, height, one plane, 24 bits, no compression) and rows of
// 3 x width bytes, bottom row first, each pixel blue, green, red. The board
// image's width is a multiple of 8, so the rows need no filler. Saving and
// copying read it; only the next screen paint replaces it. It shares the
// painted picture, and its bitmap rows are made the first time they are
// asked for, so a paint that is never saved or copied pays for no copy.
class CapturedImage {
public:
    static constexpr int HeaderSize = 40;

    CapturedImage() = default;
    // The picture, top row first (the band above the board).
    explicit CapturedImage(const QImage& picture);

    int width() const { return picture_.width(); }
    int height() const { return picture_.height(); }
    // Bytes of pixels held; 0 when nothing has been captured.
    std::size_t sizeBytes() const { return std::size_t(width()) * height() * 3; }
    bool empty() const { return picture_.isNull(); }

    const std::array<std::uint8_t, HeaderSize>& header() const { return header_; }
    const std::vector<std::uint8_t>& pixels() const;

    // The same pixels as an image, for the clipboard and for PNG files.
    QImage toImage() const;
    // Top row first, red-green-blue: what a JPEG file is written from.
    PixelBuffer toLibraryLayout() const;

private:
    QImage picture_; // 32-bit, top row first
    std::array<std::uint8_t, HeaderSize> header_{};
    mutable std::vector<std::uint8_t> pixels_; // made by pixels()
};
